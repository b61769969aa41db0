/*
 * Adds a single touch and an angry pose to the interaction zone. Each override calls the base
 * version as well, so the zone keeps its own handling of the player, while available decides
 * whether a touch is still possible.
 */
#include "game/deviants/scenery/Kittyfalse.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldCodec.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "game/player/PlayerController.h"

void Kittyfalse::Start() {
    InteractionZone::Start();
    anim = gameObject().getComponent<vk::Animator>();
    audioSrc = gameObject().getComponent<vk::AudioSource>();
}

void Kittyfalse::OnTriggerEnter2D(vk::Collider2D& other) {
    InteractionZone::OnTriggerEnter2D(other);
    // Does not look at available, so the cat still bristles after it has been touched.
    if (isPlayer(other)) setAngry(true);
}

void Kittyfalse::OnTriggerExit2D(vk::Collider2D& other) {
    InteractionZone::OnTriggerExit2D(other);
    if (isPlayer(other)) setAngry(false);
}

void Kittyfalse::Update() {
    // This call can reach Interact, which clears available. The separate test below then hides the
    // prompt in the same frame; an else would leave it up for one frame more.
    if (available) InteractionZone::Update();
    // Once touched it offers nothing more; the interact button stays until the player leaves.
    if (!available) hidePrompt();
}

void Kittyfalse::Interact() {
    if (anim) anim->setTrigger("Touch");
    // Belongs to this object, not to the class, and nothing here sets it back to true.
    available = false;
}

void Kittyfalse::Stop() {
    if (anim) anim->speed = 0;
}

void Kittyfalse::setAngry(bool angry) {
    if (anim) anim->setBool("Angry", angry);
}

void Kittyfalse::play(const Clip& clip) {
    if (audioSrc) audioSrc->PlayOneShot(clip);
}

namespace {
const bool registered = vk::registerComponent<Kittyfalse>("Kittyfalse", [](vk::TypeBuilder<Kittyfalse>& t) {
    describeInteractionZone(t);
    t.field("kitty1", &Kittyfalse::kitty1).field("kitty2", &Kittyfalse::kitty2);
    t.field("glassBreak", &Kittyfalse::glassBreak);
    t.operation("Stop", &Kittyfalse::Stop).operation("AngrySound1", &Kittyfalse::AngrySound1);
    t.operation("AngrySound2", &Kittyfalse::AngrySound2).operation("GalssBreakSound", &Kittyfalse::GalssBreakSound);
});
}  // namespace
