/*
 * Moves a ghost after the player and hands the chase from one ghost to the next. GuiChase looks
 * the player up once and steps towards them each frame, while GuiChaseControl switches ghosts,
 * relays and lamps when the player enters. GuiChaseLightControl reacts to the ghost instead,
 * playing the lamp sound.
 */
#include "game/deviants/ghost/GuiChase.h"

#include "engine/assets/FieldCodec.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/SoundsController.h"
#include "game/deviants/hostile/Chase.h"
#include "game/run/InteractionZone.h"

void GuiChase::Start() { target = vk::GameObject::find("player"); }

void GuiChase::Update() {
    if (!target) return;
    vk::Vec3 at = transform().position();
    // The goal takes the ghost's own y, so a player on another height does not pull it up or down:
    // from (2, 1) with the player at (5, 3) it heads for (5, 1).
    chase::towards(transform(), {target->transform().position().x, at.y, 0}, moveSpeed);
}

void GuiChaseControl::OnTriggerEnter2D(vk::Collider2D& other) {
    if (!isPlayer(other)) return;
    SoundsController::PlayCustom(guiSound);
    vk::show(last, false);
    vk::show(next, true);
    vk::show(lastControl, false);
    vk::show(nextControl, true);
    vk::show(lastLight, true);
    vk::show(nextLight, false);
}

void GuiChaseLightControl::OnTriggerEnter2D(vk::Collider2D& other) {
    // Filtering on the tag keeps the player and other colliders from setting off the sound.
    if (other.gameObject().compareTag("gui")) SoundsController::PlayGuiRoomLight();
}

namespace {
const bool chaser = vk::registerComponent<GuiChase>("GuiChase", [](vk::TypeBuilder<GuiChase>& t) {
    t.field("moveSpeed", &GuiChase::moveSpeed);
});
const bool relay = vk::registerComponent<GuiChaseControl>("GuiChaseControl", [](vk::TypeBuilder<GuiChaseControl>& t) {
    t.field("last", &GuiChaseControl::last).field("next", &GuiChaseControl::next);
    t.field("lastControl", &GuiChaseControl::lastControl).field("nextControl", &GuiChaseControl::nextControl);
    t.field("lastLight", &GuiChaseControl::lastLight).field("nextLight", &GuiChaseControl::nextLight);
    t.field("guiSound", &GuiChaseControl::guiSound);
});
const bool lamp = vk::registerComponent<GuiChaseLightControl>("GuiChaseLightControl");
}  // namespace
