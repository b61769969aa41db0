/*
 * Fills the static clip slots from one table and plays them through a single source that the
 * static methods share. Until Start has cached that source and loaded the clips, play requests do
 * nothing. Callers need no instance, only that one has started.
 */
#include "game/audio/SoundsController.h"

#include "engine/assets/FieldCodec.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace {
/// The sixteen clips in their loading order, by resource name.
struct NamedClip {
    // Points at the static slot itself, so Start can fill it through the table.
    SoundsController::Clip* clip;
    const char* resource;
};
const NamedClip kClips[] = {
    {&SoundsController::doorOpen, "Door_Open"},       {&SoundsController::doorLocked, "Door_Lock"},
    {&SoundsController::doorClose, "DoorClose"},      {&SoundsController::ExitDoor, "ExitDoorOpen"},
    {&SoundsController::piano1, "piano1"},            {&SoundsController::kitty, "Kitty_Comfort"},
    {&SoundsController::boneCrash, "BoneCrash1"},     {&SoundsController::gui1, "horror_piano1"},
    {&SoundsController::gui2, "horror_piano2"},       {&SoundsController::gui3, "horror_piano3"},
    {&SoundsController::guiRoomEnter, "GuiRoomEnter"}, {&SoundsController::guiRoomLight, "LightTurn"},
    {&SoundsController::guiElevator, "elevator"},     {&SoundsController::guiHit, "horrific_blow1"},
    {&SoundsController::guiDeath, "grudge_of_dead"},  {&SoundsController::insecticide, "mist_spray1"},
};
}  // namespace

// Keeping the object across loads also keeps its source alive, which the static audioSrc refers to
// after the scene has changed.
void SoundsController::Awake() { vk::dontDestroyOnLoad(&gameObject()); }

void SoundsController::Start() {
    audioSrc = gameObject().getComponent<vk::AudioSource>();
    // A missing clip stays unset and plays nothing.
    for (const NamedClip& c : kClips) *c.clip = vk::Resources::load<vk::AudioClip>(c.resource);
}

void SoundsController::PlayCustom(const Clip& custom) {
    // Tests the clip as well as the source, since a slot is empty before Start and after a failed
    // load.
    if (audioSrc && custom) audioSrc->PlayOneShot(custom, 1.0f);
}

void SoundsController::AudioStop() {
    if (audioSrc) audioSrc->Stop();
}

// The reward box's adverts have nothing to forward to on this platform.
void SoundsController::ShowAds() {}
void SoundsController::ShowBox() {}

namespace {
const bool registered = vk::registerComponent<SoundsController>("SoundsController", [](vk::TypeBuilder<SoundsController>& t) {
    t.operation("ShowAds", &SoundsController::ShowAds).operation("ShowBox", &SoundsController::ShowBox);
});
}  // namespace
