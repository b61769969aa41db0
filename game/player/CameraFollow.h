#pragma once
// Follows a target by a share of the remaining distance, inside limits, so the corridor's ends
// are framed and never the void beyond. `smoothing` is the share of a 60th of a second; longer or
// shorter frames take the share that gives the same motion, so the feel is the same at any rate.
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
    static constexpr float kReferenceFrame = 1.0f / 60.0f;  ///< the frame `smoothing` is the share of
    /// The position one late step of `seconds` moves a camera at `camera` to.
    static vk::Vec3 step(vk::Vec3 camera, vk::Vec3 target, vk::Vec2 minPos, vk::Vec2 maxPos, float smoothing,
                         float seconds = kReferenceFrame);
    void LateUpdate() override;
};
