/*
 * Answers what a state shows and calls at a given time, finds states and parameters by name, and
 * loads controllers from their files. Frames and events use the same epsilon, so a time just short
 * of a frame's start through rounding counts as reaching it in both.
 */
#include "engine/anim/AnimatorController.h"

#include <cmath>

namespace vk {

int AnimatorState::frameAt(double seconds) const {
    double local = seconds;
    if (loop && length > 0) {
        // With length 0.4, 0.9 seconds is two whole loops and leaves 0.1. The epsilon can round up
        // to the next loop just before its end, giving a tiny negative rest that becomes 0.
        local = seconds - std::floor((seconds + kAnimTimeEpsilon) / length) * length;
        if (local < 0) local = 0;
    }
    int frame = 0;
    for (std::size_t i = 1; i < frames.size(); ++i)
        if (frames[i].start <= local + kAnimTimeEpsilon) frame = static_cast<int>(i);
    return frame;
}

void AnimatorState::forEachEventIn(double from, double to,
                                   const std::function<bool(double, const AnimationEvent&)>& fn) const {
    if (events.empty() || to <= from) return;
    // A frame beginning at s is reached at time t once t >= s - epsilon; an event fires in the
    // step that reaches it, so every event fires once per pass however long the step.
    auto inStep = [&](double s) { return s > from + kAnimTimeEpsilon && s <= to + kAnimTimeEpsilon; };
    double firstLoop = 0, lastLoop = 0;
    if (loop && length > 0) {
        firstLoop = std::floor((from + kAnimTimeEpsilon) / length);
        lastLoop = std::floor((to + kAnimTimeEpsilon) / length);
    }
    // With length 0.4, a step from 0.3 to 0.9 visits loops 0 to 2; an event at 0.1 is due at 0.5
    // and 0.9, so it fires twice. Without looping only pass 0 is visited.
    for (double n = firstLoop; n <= lastLoop; ++n) {
        for (const AnimationEvent& e : events) {
            double s = n * length + frames[static_cast<std::size_t>(e.frame)].start;
            if (inStep(s) && !fn(s, e)) return;
        }
    }
}

int AnimatorController::findState(std::string_view name) const {
    // The first match wins if names repeat.
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::findParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimatorController> AssetTraits<AnimatorController>::load(const std::filesystem::path& file,
                                                                          std::string_view, std::string& error) {
    bool ok = false;
    std::string text = Resources::readText(file, &ok);
    if (!ok) {
        error = file.filename().string() + ": cannot be read";
        return nullptr;
    }
    return AnimatorController::parse(text, file.filename().string(), error);
}

}  // namespace vk
