/*
 * Timed sequences and two doors are tied together by scene loads and the GlobalVar::GuiRoom flag.
 * While the flag is set, the player's entry opens the door, stops the player and starts a chain of
 * routines ending in Scene4. The lamps run on their own chain from Start. GuiRoomDoor clears the
 * flag on the way to Scene0, so the zone then ignores the player, while GuiRoomDoorF loads Scene4
 * and leaves the flag alone.
 */
#include "game/ghostroom/GuiRoom.h"

#include "engine/assets/FieldCodec.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/SoundsController.h"
#include "game/player/PlayerController.h"
#include "game/props/ScreenFlash.h"
#include "game/run/GlobalVar.h"

void GuiRoom::Start() { sf = gameObject().getComponent<ScreenFlash>(); }

void GuiRoom::OnTriggerEnter2D(vk::Collider2D& other) {
    if (!isPlayer(other) || !GlobalVar::GuiRoom || taking_) return;
    // Nothing here resets this, so entering again during the wait cannot start a second sequence
    // or a second load.
    taking_ = true;
    if (Door4Open) Door4Open->setActive(true);
    if (auto* player = other.gameObject().getComponent<PlayerController>()) player->Stop();
    SoundsController::PlayDoorOpen();
    SoundsController::PlayGuiRoomEnter();
    startRoutine(enter());
}

vk::Routine GuiRoom::enter() {
    co_await vk::Wait(kFlashDelay);
    if (sf) sf->FlashScreen();
    // The load is chained here, flash or no flash, so the delays add up: the flash comes 0.2
    // seconds after entry and Scene4 about 2.2 seconds after it.
    startRoutine(load());
}

vk::Routine GuiRoom::load() {
    co_await vk::Wait(kLoadDelay);
    vk::SceneManager::loadScene("Scene4");
}

void GuiRoom_LightControl::Start() { startRoutine(firstLights()); }

vk::Routine GuiRoom_LightControl::firstLights() {
    co_await vk::Wait(kStep);
    SoundsController::PlayGui1();
    // Lists the addresses of the references so that each can be tested for null in turn. L0 is
    // left out because lastLight switches it on.
    for (auto* lamp : {&L1, &L2, &L3, &L4, &L5, &L6, &L7, &L8, &L9, &L10, &L11, &L12})
        if (*lamp) (*lamp)->setActive(true);
    startRoutine(lastLight());
}

vk::Routine GuiRoom_LightControl::lastLight() {
    // This wait begins once the first group is lit, so L0 follows about 4 seconds after Start.
    co_await vk::Wait(kStep);
    SoundsController::PlayGui2();
    if (L0) L0->setActive(true);
}

void GuiRoomDoor::Interact() {
    SoundsController::PlayDoorOpen();
    // If the flag stayed set, touching the zone back in the corridor would take the player in
    // again.
    GlobalVar::GuiRoom = false;
    vk::SceneManager::loadScene("Scene0");
    GlobalVar::enterMode = 3;
}

void GuiRoomDoorF::Interact() {
    SoundsController::PlayDoorOpen();
    vk::SceneManager::loadScene("Scene4");
}

namespace {
const bool room = vk::registerComponent<GuiRoom>("GuiRoom", [](vk::TypeBuilder<GuiRoom>& t) {
    t.field("Door4Open", &GuiRoom::Door4Open);
});
const bool lights = vk::registerComponent<GuiRoom_LightControl>("GuiRoom_LightControl", [](vk::TypeBuilder<GuiRoom_LightControl>& t) {
    using C = GuiRoom_LightControl;
    t.field("L0", &C::L0).field("L1", &C::L1).field("L2", &C::L2).field("L3", &C::L3).field("L4", &C::L4);
    t.field("L5", &C::L5).field("L6", &C::L6).field("L7", &C::L7).field("L8", &C::L8).field("L9", &C::L9);
    t.field("L10", &C::L10).field("L11", &C::L11).field("L12", &C::L12);
});
const bool back = vk::registerComponent<GuiRoomDoor>("GuiRoomDoor", [](vk::TypeBuilder<GuiRoomDoor>& t) {
    describeInteractionZone(t);
});
const bool again = vk::registerComponent<GuiRoomDoorF>("GuiRoomDoorF", [](vk::TypeBuilder<GuiRoomDoorF>& t) {
    describeInteractionZone(t);
});
}  // namespace
