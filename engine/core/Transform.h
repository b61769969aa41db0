#pragma once
// Position, rotation and scale in a parent-child hierarchy.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace vk {

class Transform final : public Component {
public:
    Vec3 localPosition{};
    Vec3 localEulerAngles{};  ///< degrees, applied z, then x, then y
    Vec3 localScale{1, 1, 1};

    Vec3 position() const;  ///< world position
    void setPosition(Vec3 world);
    Vec3 eulerAngles() const;  ///< world rotation, as the sum of the chain's angles
    void setEulerAngles(Vec3 world);
    Vec3 lossyScale() const;

    /// The world images of the local origin and of the local x and y unit steps: one walk up the
    /// chain for what three transformPoint calls would give.
    struct Axes {
        Vec3 origin, x, y;
    };
    Axes worldAxes() const;

    /// Maps a point from this transform's local space to world space, and back.
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    Transform* parent() const { return parent_; }
    /// Re-parents, keeping the world position when `keepWorld` is set.
    void setParent(Transform* parent, bool keepWorld = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    /// The direct or indirect child at a '/'-separated path of names, or nullptr.
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform& ancestor) const;

private:
    friend class GameObject;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace vk
