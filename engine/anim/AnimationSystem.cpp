/*
 * Advances the registered animators in joining order and tolerates list changes made by animation
 * events in mid-pass: entries keep their index until the final sweep.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace vk {

AnimationSystem* AnimationSystem::find() {
    return Engine::exists() ? Engine::current().get<AnimationSystem>() : nullptr;
}

void AnimationSystem::animate() {
    const double frameSeconds = Time::deltaTime();
    const std::size_t n = animators_.size();
    // Indexes, not iterators: an event that adds an animator may reallocate the vector.
    for (std::size_t i = 0; i < n; ++i)
        if (Animator* a = animators_[i]) a->advance(frameSeconds * a->speed);
    std::erase(animators_, nullptr);
}

void AnimationSystem::add(Animator& animator) { animators_.push_back(&animator); }

void AnimationSystem::remove(Animator& animator) {
    auto it = std::find(animators_.begin(), animators_.end(), &animator);
    if (it != animators_.end()) *it = nullptr;
}

}  // namespace vk
