#pragma once
// Follows a target by a fixed fraction of the remaining distance each frame, inside limits, so
// the corridor's ends are framed and never the void beyond.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class CameraFollow : public vk::Behaviour {
public:
    vk::Ref<vk::Transform> target;
    float smoothing = 0;
    vk::Vec2 minPosition{}, maxPosition{};

    void SetCamPosLimit(vk::Vec2 minPos, vk::Vec2 maxPos) {
        minPosition = minPos;
        maxPosition = maxPos;
    }
    /// The position one late step moves a camera at `camera` to.
    static vk::Vec3 step(vk::Vec3 camera, vk::Vec3 target, vk::Vec2 minPos, vk::Vec2 maxPos, float smoothing);
    void LateUpdate() override;
};
