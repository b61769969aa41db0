#pragma once
// An orthographic camera looking down -z at the x-y plane.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/ViewFit.h"

namespace vk {

class Camera : public Behaviour {
public:
    float orthographicSize = 5;           ///< half the height always in view, in world units (a whole zoom may show more)
    Color backgroundColor = Color::black();  ///< what shows where no sprite is drawn

    /// The enabled camera on an object tagged "MainCamera", else the first enabled one; or nullptr.
    static Camera* main();

    /// A world point as screen pixels from the viewport's bottom-left, y up; z = depth in front.
    Vec3 worldToScreenPoint(Vec3 world) const;
    /// A screen point (pixels, y up; z = depth in front) as a world point.
    Vec3 screenToWorldPoint(Vec3 screen) const;
    /// How this camera's picture fits the current screen.
    ViewFit fit() const;
    /// The mapping of this camera at its current position.
    ViewTransform view() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vk
