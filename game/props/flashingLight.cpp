#include "game/props/flashingLight.h"

#include "engine/assets/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void flashingLight::Start() { startRoutine(Breath()); }

vk::Routine flashingLight::Breath() {
    co_await vk::Wait(breathTime);
    setAlpha(1);
    startRoutine(Recover());
}

vk::Routine flashingLight::Recover() {
    co_await vk::Wait(recoverTime);
    setAlpha(0);
    startRoutine(Breath());
}

void flashingLight::setAlpha(float a) {
    if (auto* sprite = gameObject().getComponent<vk::SpriteRenderer>()) sprite->color = {1, 1, 1, a};
}

namespace {
const bool registered = vk::registerComponent<flashingLight>("flashingLight", [](vk::TypeBuilder<flashingLight>& t) {
    t.field("breathTime", &flashingLight::breathTime).field("recoverTime", &flashingLight::recoverTime);
});
}  // namespace
