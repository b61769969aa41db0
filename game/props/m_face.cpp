/*
 * Hides a face until the player enters the trigger, then shows it, disables the object's audio
 * source, calls the player's BugsDeath and marks the Face death slot.
 */
#include "game/props/m_face.h"

#include "engine/assets/FieldCodec.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "game/player/PlayerController.h"
#include "game/run/DeathCount.h"
#include "game/run/InteractionZone.h"

void m_face::Start() {
    if (face) face->setActive(false);
}

void m_face::OnTriggerEnter2D(vk::Collider2D& other) {
    // Other colliders also raise this event and must not set off the death.
    if (!isPlayer(other)) return;
    if (face) face->setActive(true);
    if (auto* whisper = gameObject().getComponent<vk::AudioSource>()) whisper->setEnabled(false);
    if (auto* player = other.gameObject().getComponent<PlayerController>()) player->BugsDeath();
    DeathCount::mark(DeathSlot::Face);
}

namespace {
const bool registered = vk::registerComponent<m_face>("m_face", [](vk::TypeBuilder<m_face>& t) {
    t.field("face", &m_face::face);
});
}  // namespace
