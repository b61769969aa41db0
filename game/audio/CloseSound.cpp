#include "game/audio/CloseSound.h"

#include <cmath>

#include "engine/assets/FieldCodec.h"
#include "engine/audio/AudioSource.h"

void CloseSound::Update() {
    if (!player) return;
    distance = (transform().position().x - player->transform().position().x) / kUnitsPerStep;
    if (distance >= maxRange) return;  // far to the player's right: keep the last values
    // A range of 0 would divide by zero: such a source is silent unless the player stands on it.
    volumeClose = maxRange > 0 ? (1 - std::fabs(distance) / maxRange) * maxVolume : (distance == 0 ? maxVolume : 0);
    if (auto* source = gameObject().getComponent<vk::AudioSource>()) {
        source->setPanStereo(distance);
        source->setVolume(volumeClose);
    }
}

namespace {
const bool registered = vk::registerComponent<CloseSound>("CloseSound", [](vk::TypeBuilder<CloseSound>& t) {
    t.field("player", &CloseSound::player).field("maxVolume", &CloseSound::maxVolume);
    t.field("maxRange", &CloseSound::maxRange);
});
}  // namespace
