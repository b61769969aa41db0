/*
 * Two routines take turns: each waits, sets its alpha and starts the other, so one is pending at a
 * time.
 */
#include "game/props/AlternatingLight.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/props/FlashLimiter.h"

void AlternatingLight::Start() { startRoutine(Breath()); }

vk::Routine AlternatingLight::Breath() {
    co_await vk::Wait(FlashLimiter::lampSpell(breathTime));
    setAlpha(breathAlpha_);
    startRoutine(Recover());
}

vk::Routine AlternatingLight::Recover() {
    co_await vk::Wait(FlashLimiter::lampSpell(recoverTime));
    setAlpha(recoverAlpha_);
    startRoutine(Breath());
}

// Writes white along with the alpha, so a tint on the sprite is lost at the first change.
void AlternatingLight::setAlpha(float alpha) {
    if (auto* sprite = gameObject().getComponent<vk::SpriteRenderer>()) sprite->color = {1, 1, 1, alpha};
}
