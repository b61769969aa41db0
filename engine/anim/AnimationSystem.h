#pragma once
// Step 7 of the frame: every enabled animator advances by the frame's scaled time times its speed.
#include <vector>

#include "engine/core/Subsystem.h"

namespace vk {

class Animator;

class AnimationSystem final : public Subsystem {
public:
    /// The current engine's animation system, or nullptr when it runs without one.
    static AnimationSystem* find();

    void animate() override;

    /// Called by an animator as it is enabled in an active object.
    void add(Animator& animator);
    /// Called by an animator as it is disabled, deactivated or destroyed.
    void remove(Animator& animator);

private:
    /// In order of enabling. One that leaves during a pass leaves a gap, closed after the pass,
    /// so the pass can go on by index; one that joins during a pass first runs next frame.
    std::vector<Animator*> animators_;
};

}  // namespace vk
