/*
 * Counts down a random wait, then plays the object's source once and draws the next wait. Each
 * frame first asks whether a cue sounds; if one does, the frame goes to fading and the countdown
 * stands still. Start must run first, as it records the volume that fades scale by and seeds the
 * draws.
 */
#include "game/audio/OccasionalSound.h"

#include <algorithm>

#include "engine/assets/FieldCodec.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"

void OccasionalSound::Start() {
    if (auto* source = gameObject().getComponent<vk::AudioSource>()) volume_ = source->volume();
    random_.seed(static_cast<unsigned>(seed));
    nextWait();
}

void OccasionalSound::nextWait() {
    // A maxWait below minWait is raised to it, because the distribution needs its bounds in order.
    wait = std::uniform_real_distribution<float>(minWait, std::max(minWait, maxWait))(random_);
}

bool OccasionalSound::isCue(const vk::GameObject* object) const {
    // Climbs from the object to its root, so a cue also covers everything beneath it.
    for (const vk::Transform* t = &object->transform(); t; t = t->parent())
        for (const auto& cue : cues)
            if (cue && &cue->transform() == t) return true;
    return false;
}

bool OccasionalSound::cueSounding() const {
    const vk::AudioSystem* audio = vk::AudioSystem::find();
    if (!audio) return false;
    for (const auto& voice : audio->voices()) {
        if (voice.heardAt(kAudible) && isCue(&voice.source->gameObject())) return true;
    }
    return false;
}

void OccasionalSound::Update() {
    auto* source = gameObject().getComponent<vk::AudioSource>();
    if (!source) return;
    const float dt = vk::Time::unscaledDeltaTime();
    if (cueSounding()) {
        // Give way: fade out what plays, and keep quiet a while after the cue is over.
        if (source->isPlaying()) {
            // With volume_ 0.5, fadeOut 2 and a 0.02 s frame the step is 0.005, so silence comes
            // after 2 s. A fadeOut of 0 silences at once.
            const float step = fadeOut > 0 ? volume_ * dt / fadeOut : volume_;
            source->setVolume(std::max(0.0f, source->volume() - step));
            if (source->volume() <= 0) source->Stop();
        }
        wait = std::max(wait, minWait);
        return;
    }
    if (source->isPlaying()) return;
    wait -= dt;
    if (wait > 0) return;
    // An earlier fade may have left the source at zero.
    source->setVolume(volume_);
    source->Play();
    nextWait();
}

namespace {
const bool registered = vk::registerComponent<OccasionalSound>("OccasionalSound", [](vk::TypeBuilder<OccasionalSound>& t) {
    t.field("minWait", &OccasionalSound::minWait).field("maxWait", &OccasionalSound::maxWait);
    t.field("fadeOut", &OccasionalSound::fadeOut).field("seed", &OccasionalSound::seed);
    t.field("cues", &OccasionalSound::cues);
});
}  // namespace
