#pragma once
// A light in the 2D light map: a round pool or a cone, added over the scene's ambient light.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace vk {

/// The shape of a light: "Point" in scene files is a round pool, "Cone" a beam.
enum class LightKind { Point, Cone };

class Light2D : public Behaviour {
public:
    LightKind kind = LightKind::Point;
    Color color = Color::white();  ///< the light's colour; alpha is ignored
    float intensity = 1;           ///< 1 lights a sprite to its own colour at the centre
    float radius = 3;              ///< reach in world units
    float softness = 0.8f;         ///< 0 a hard edge, 1 a fade all the way from the centre
    float angle = 60;              ///< cone: full opening in degrees
    float direction = -90;         ///< cone: degrees counter-clockwise from +x, before the object's rotation
    bool followSprite = false;     ///< the intensity follows the alpha of this object's SpriteRenderer

    /// The intensity to draw with, before the renderer's global factors.
    float currentIntensity() const;
    /// The cone's direction in the world, in degrees, after the object's rotation and mirroring.
    float worldDirection() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vk
