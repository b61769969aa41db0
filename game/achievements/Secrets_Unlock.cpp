/*
 * Runs the screen flash and the badge for an earned secret. The static a is the image's alpha, and
 * rise is how much of a soft flash is still to come: SecretsUnlock sets them and Update moves them
 * each frame. Awake must have run before present, which uses the badges and the component stored
 * there.
 */
#include "game/achievements/Secrets_Unlock.h"

#include <algorithm>
#include <string>

#include "engine/assets/FieldCodec.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundsController.h"
#include "game/props/FlashLimiter.h"

// Before the first frame, while the badges are still active and so can be found by name.
void Secrets_Unlock::Awake() {
    for (int k = 0; k < 6; ++k)
        badges[static_cast<std::size_t>(k)] = vk::GameObject::find("Secret" + std::to_string(k + 1));
    transform1 = &transform();
    hideBadges();
}

void Secrets_Unlock::Update() {
    if (rise > 0) {
        // A reduced flash comes up over FlashLimiter::kSoftRise before it fades.
        float step = std::min(rise, FlashLimiter::capped({1, 1, 1, kFlashAlpha}).a / FlashLimiter::kSoftRise *
                                        vk::Time::deltaTime());
        a += step;
        rise -= step;
    } else if (a >= 0) {
        a -= kFadePerSecond * vk::Time::deltaTime();
    }
    if (auto* image = gameObject().getComponent<vk::Image>()) image->color = {1, 1, 1, a};
}

void Secrets_Unlock::SecretsUnlock() {
    // A refused flash changes nothing here, and the caller can still present the badge.
    if (!FlashLimiter::tryStart()) return;
    if (!FlashLimiter::reduced()) {
        a = kFlashAlpha;
        return;
    }
    // A soft flash climbs from the current alpha, with a faded-out negative value lifted to 0
    // first.
    a = std::max(a, 0.0f);
    rise = std::max(0.0f, FlashLimiter::capped({1, 1, 1, kFlashAlpha}).a - a);
}

void Secrets_Unlock::hideBadges() {
    for (auto& badge : badges)
        if (badge) badge->setActive(false);
}

void Secrets_Unlock::present(int index) {
    Secrets_Unlock* self = transform1 ? transform1->gameObject().getComponent<Secrets_Unlock>() : nullptr;
    if (auto& badge = badges.at(static_cast<std::size_t>(index))) badge->setActive(true);
    if (index != 1) SoundsController::PlayPiano1();  // the crying girl plays her own note
    if (self) self->startRoutine(self->TurnOff());
}

vk::Routine Secrets_Unlock::TurnOff() {
    co_await vk::Wait(kBadgeSeconds);
    hideBadges();
}

namespace {
const bool registered = vk::registerComponent<Secrets_Unlock>("Secrets_Unlock");
}  // namespace
