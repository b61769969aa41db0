/*
 * Lets the cat be petted and counts pettings in static members, which outlive the single cat
 * object. Interact counts and Update compares the count with the goal.
 */
#include "game/deviants/scenery/Kitty.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/FieldCodec.h"
#include "engine/core/Log.h"
#include "game/achievements/AchievementRecorder.h"
#include "game/audio/SoundsController.h"
#include "game/run/GlobalVar.h"

namespace {
bool secretEarned() { return AchievementRecorder::secrets[Kitty::kSecret]; }
}  // namespace

void Kitty::Start() {
    if (GlobalVar::r == kMissingId) {
        gameObject().setActive(false);
        // Returns before the zone and the animator are set up, as the object is switched off.
        return;
    }
    InteractionZone::Start();
    anim = gameObject().getComponent<vk::Animator>();
}

void Kitty::Interact() {
    if (anim) anim->setTrigger("Touch");
    SoundsController::PlayPKitty();
    // A second petting on the same visit still plays the animation and sound, but finds
    // countEnable false and leaves the count alone.
    if (!secretEarned() && countEnable) {
        countEnable = false;
        ++count;
        vk::Log::debug(std::to_string(count));
    }
    // The thirteenth petting shows no heart yet, because Update earns the secret only after this
    // has run.
    if (secretEarned() && love) love->setActive(true);
}

void Kitty::Update() {
    InteractionZone::Update();
    // Checked after the petting of this frame, so the thirteenth earns the secret at once.
    if (!secretEarned() && count == kVisitsForSecret) {
        vk::Log::debug("true");
        earnSecret(kSecret);
    }
}

namespace {
const bool registered = vk::registerComponent<Kitty>("Kitty", [](vk::TypeBuilder<Kitty>& t) {
    describeInteractionZone(t);
    t.field("love", &Kitty::love);
});
}  // namespace
