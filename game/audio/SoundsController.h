#pragma once
// The one shared sound-effect player: sixteen named clips and any caller's own, as one-shots on
// a source that lives across scene loads, so a sound never dies with the object that asked.
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace vk {
class AudioSource;
}

class SoundsController : public vk::Behaviour {
public:
    using Clip = vk::AssetRef<vk::AudioClip>;
    static inline vk::Ref<vk::AudioSource> audioSrc;
    static inline Clip doorOpen, doorLocked, doorClose, ExitDoor, piano1, kitty, boneCrash, gui1, gui2, gui3,
        guiRoomEnter, guiRoomLight, guiElevator, guiHit, guiDeath, insecticide;

    static void PlayDoorOpen() { PlayCustom(doorOpen); }
    static void PlayDoorLocked() { PlayCustom(doorLocked); }
    static void PlayDoorClose() { PlayCustom(doorClose); }
    static void PlayExitDoor() { PlayCustom(ExitDoor); }
    static void PlayPiano1() { PlayCustom(piano1); }
    static void PlayPKitty() { PlayCustom(kitty); }
    static void PlayCrash() { PlayCustom(boneCrash); }
    static void PlayGui1() { PlayCustom(gui1); }
    static void PlayGui2() { PlayCustom(gui2); }
    static void PlayGui3() { PlayCustom(gui3); }
    static void PlayGuiRoomEnter() { PlayCustom(guiRoomEnter); }
    static void PlayGuiRoomLight() { PlayCustom(guiRoomLight); }
    static void PlayGuiElevator() { PlayCustom(guiElevator); }
    static void PlayGuiHit() { PlayCustom(guiHit); }
    static void PlayGuiDeath() { PlayCustom(guiDeath); }
    static void PlayInsecticide() { PlayCustom(insecticide); }
    /// Plays a clip one-shot on the shared source; nothing without a clip or a source.
    static void PlayCustom(const Clip& custom);
    /// Silences the shared source, one-shots included.
    static void AudioStop();

    void ShowAds();
    void ShowBox();

    void Awake() override;
    void Start() override;
};
