#include "game/menus/Title_Light.h"

#include "engine/assets/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void Title_Light::Start() { startRoutine(Breath()); }

vk::Routine Title_Light::Breath() {
    co_await vk::Wait(breathTime);
    tint(kDimAlpha);
    startRoutine(Recover());
}

vk::Routine Title_Light::Recover() {
    co_await vk::Wait(recoverTime);
    tint(1.0f);
    startRoutine(Breath());
}

void Title_Light::tint(float alpha) {
    if (auto* sprite = gameObject().getComponent<vk::SpriteRenderer>()) sprite->color = {1, 1, 1, alpha};
}

namespace {
const bool registered = vk::registerComponent<Title_Light>("Title_Light", [](vk::TypeBuilder<Title_Light>& t) {
    t.field("breathTime", &Title_Light::breathTime).field("recoverTime", &Title_Light::recoverTime);
});
}  // namespace
