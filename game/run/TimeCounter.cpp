#include "game/run/TimeCounter.h"

#include "engine/assets/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/achievements/AchievementRecorder.h"
#include "game/options/RunStatistics.h"

void TimeCounter::Record() {
    if (timer <= kFastRun) earnSecret(4);
}

// The object goes at the end of the frame; it stops counting at once, so a run ended before the
// frame's per-frame steps (a menu button) leaves nothing of that frame on the next run's timer.
void TimeCounter::DestroyTimer() {
    unique = true;
    timer = 0;
    vk::GameObject* object = vk::GameObject::find("TimeCounter");
    if (!object) return;
    if (auto* counter = object->getComponent<TimeCounter>()) counter->setEnabled(false);
    vk::destroy(object);
}

void TimeCounter::Start() {
    if (!unique) {
        setEnabled(false);  // the run's own timer counts this frame; this copy must not
        vk::destroy(&gameObject());
        return;
    }
    unique = false;
    vk::dontDestroyOnLoad(&gameObject());
    RunStatistics::runStarted();
}

void TimeCounter::Update() { timer += vk::Time::deltaTime(); }

void MinCounter::Update() {
    timer += vk::Time::deltaTime();
    if (timer >= kTenMinutes) earnSecret(3);
}

namespace {
const bool registered = [] {
    vk::registerComponent<TimeCounter>("TimeCounter");
    vk::registerComponent<MinCounter>("MinCounter", [](vk::TypeBuilder<MinCounter>& t) {
        t.field("timer", &MinCounter::timer);
    });
    return true;
}();
}  // namespace
