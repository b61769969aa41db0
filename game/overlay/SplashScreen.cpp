/*
 * Runs two timers side by side from Start: Update adds up frame time to set the group's alpha,
 * while LoadNext waits out the same length and changes the scene.
 */
#include "game/overlay/SplashScreen.h"

#include <algorithm>

#include "engine/assets/FieldCodec.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

void SplashScreen::Start() {
    if (group) group->alpha = alphaAt(0);
    startRoutine(LoadNext());
}

void SplashScreen::Update() {
    elapsed_ += vk::Time::deltaTime();
    if (group) group->alpha = alphaAt(elapsed_);
}

float SplashScreen::alphaAt(float t) const {
    if (fadeSeconds <= 0) return 1;
    // With 1.5 and 0.3, t = 0.15 gives 0.5, t = 0.75 gives 1 and t = 1.35 gives 0.5 again; past
    // the end the clamp holds 0.
    return std::clamp(std::min(t, seconds - t) / fadeSeconds, 0.0f, 1.0f);
}

vk::Routine SplashScreen::LoadNext() {
    co_await vk::Wait(seconds);
    vk::SceneManager::loadScene(buildIndex);
}

namespace {
const bool registered = vk::registerComponent<SplashScreen>("SplashScreen", [](vk::TypeBuilder<SplashScreen>& t) {
    t.field("seconds", &SplashScreen::seconds).field("fadeSeconds", &SplashScreen::fadeSeconds);
    t.field("buildIndex", &SplashScreen::buildIndex).field("group", &SplashScreen::group);
});
}  // namespace
