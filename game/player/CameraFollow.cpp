#include "game/player/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldCodec.h"
#include "engine/core/Time.h"

vk::Vec3 CameraFollow::step(vk::Vec3 camera, vk::Vec3 goal, vk::Vec2 minPos, vk::Vec2 maxPos, float smoothing,
                            float seconds) {
    vk::Vec3 d = goal - camera;
    if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) return camera;
    // Limits given the wrong way round still clamp instead of asserting inside std::clamp.
    goal.x = std::clamp(goal.x, std::min(minPos.x, maxPos.x), std::max(minPos.x, maxPos.x));
    goal.y = std::clamp(goal.y, std::min(minPos.y, maxPos.y), std::max(minPos.y, maxPos.y));
    // What is left after n reference frames is (1 - s)^n, so a frame of n of them keeps that.
    float keep = std::pow(1 - vk::clamp01(smoothing), std::max(0.0f, seconds) / kReferenceFrame);
    return camera + (goal - camera) * (1 - keep);
}

void CameraFollow::LateUpdate() {
    if (!target) return;
    // Real time: the follow settles at the same pace when the game is paused or slowed.
    transform().setPosition(step(transform().position(), target->position(), minPosition, maxPosition, smoothing,
                                 vk::Time::unscaledDeltaTime()));
}

namespace {
const bool registered = vk::registerComponent<CameraFollow>("CameraFollow", [](vk::TypeBuilder<CameraFollow>& t) {
    t.field("target", &CameraFollow::target).field("smoothing", &CameraFollow::smoothing);
    t.field("minPosition", &CameraFollow::minPosition).field("maxPosition", &CameraFollow::maxPosition);
});
}  // namespace
