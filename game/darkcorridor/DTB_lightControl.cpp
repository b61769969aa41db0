#include "game/darkcorridor/DTB_lightControl.h"

#include <cmath>

#include "engine/assets/FieldCodec.h"
#include "engine/audio/AudioSource.h"
#include "game/props/FlashLimiter.h"

namespace {
// The scene's times are floats: 0.1 arrives as 0.100000001, a hair over six frames, which would
// make every wait end a frame late. Wait the decimal time the scene gave instead.
double sceneSeconds(float seconds) { return std::round(double(seconds) * 1e6) / 1e6; }
}  // namespace

void DTB_lightControl::Start() { startRoutine(Flicker()); }

vk::Routine DTB_lightControl::Flicker() {
    co_await vk::Wait(sceneSeconds(startTime));
    for (;;) {
        co_await vk::Wait(sceneSeconds(FlashLimiter::lampSpell(timeOn)));
        if (auto* source = gameObject().getComponent<vk::AudioSource>()) source->PlayOneShot(light1);
        if (Light) Light->setActive(false);
        co_await vk::Wait(sceneSeconds(FlashLimiter::lampSpell(timeOff)));
        if (Light) Light->setActive(true);
    }
}

namespace {
const bool registered = vk::registerComponent<DTB_lightControl>("DTB_lightControl", [](vk::TypeBuilder<DTB_lightControl>& t) {
    t.field("Light", &DTB_lightControl::Light).field("startTime", &DTB_lightControl::startTime);
    t.field("timeOn", &DTB_lightControl::timeOn).field("timeOff", &DTB_lightControl::timeOff);
    t.field("light1", &DTB_lightControl::light1);
});
}  // namespace
