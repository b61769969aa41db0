/*
 * Plays the paper clip as a one-shot on each upOrDown call, looking up the AudioSource of its own
 * object every time and staying silent if there is none.
 */
#include "game/deviants/guards/GuardSound.h"

#include "engine/assets/FieldCodec.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

void GuardSound::upOrDown() {
    if (auto* source = gameObject().getComponent<vk::AudioSource>()) source->PlayOneShot(paper);
}

namespace {
const bool registered = vk::registerComponent<GuardSound>("GuardSound", [](vk::TypeBuilder<GuardSound>& t) {
    t.field("paper", &GuardSound::paper);
    t.operation("upOrDown", &GuardSound::upOrDown);
});
}  // namespace
