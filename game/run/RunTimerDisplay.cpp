/*
 * Writes the run timer into the Text component of its own object. Start looks the component up
 * once; LateUpdate then refreshes text, colour and size, taking the digits from format and the
 * colour from underPace.
 */
#include "game/run/RunTimerDisplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/assets/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/options/GameOptions.h"
#include "game/run/GlobalVar.h"
#include "game/run/TimeCounter.h"

std::string RunTimerDisplay::format(float seconds) {
    // Negative time becomes zero and fractions are dropped, so 125.9 gives "2:05".
    int whole = static_cast<int>(std::floor(std::max(0.0f, seconds)));
    char out[16];
    std::snprintf(out, sizeof out, "%d:%02d", whole / 60, whole % 60);
    return out;
}

bool RunTimerDisplay::underPace(float seconds, int level) {
    constexpr int kFloors = 13;
    // Floor 13 counts as one floor begun, floor 1 as thirteen. On floor 10 four have begun, so the
    // limit is 180 * 4 / 13, about 55.4 s.
    int begun = std::clamp(kFloors + 1 - level, 1, kFloors);
    return seconds <= TimeCounter::kFastRun * static_cast<float>(begun) / kFloors;
}

void RunTimerDisplay::Start() { text_ = gameObject().getComponent<vk::Text>(); }

void RunTimerDisplay::LateUpdate() {
    if (!text_) return;
    // Only during a run: a run's timer exists once its first floor has started.
    bool shown = GameOptions::runTimer() && !TimeCounter::unique;
    text_->text = shown ? format(TimeCounter::timer) : "";
    text_->color = underPace(TimeCounter::timer, GlobalVar::level) ? goldColor : normalColor;
    text_->fontSize = fontSize;
    text_->pixelScale = GameOptions::largeText() ? 2 : 1;
}

namespace {
const bool registered = vk::registerComponent<RunTimerDisplay>("RunTimerDisplay", [](vk::TypeBuilder<RunTimerDisplay>& t) {
    t.field("normalColor", &RunTimerDisplay::normalColor)
        .field("goldColor", &RunTimerDisplay::goldColor)
        .field("fontSize", &RunTimerDisplay::fontSize);
});
}  // namespace
