/*
 * GlobalVar::r settles whether the door exists, where it stands and whether it opens. With r = 26,
 * Start keeps it active and moves it to the marker, and Interact then finds neither 22 nor 44 and
 * plays the locked sound.
 */
#include "game/doors/Wcw.h"

#include "engine/assets/FieldCodec.h"
#include "engine/core/SceneManager.h"
#include "game/audio/SoundsController.h"
#include "game/run/GlobalVar.h"

void Wcw::Start() {
    gameObject().setActive(GlobalVar::r != 30);
    if (GlobalVar::r == 26)
        if (vk::GameObject* marker = vk::GameObject::find("falseWcW"))
            transform().setPosition(marker->transform().position());
    InteractionZone::Start();
}

void Wcw::Interact() {
    if (GlobalVar::r == 22 || GlobalVar::r == 44) {
        vk::SceneManager::loadScene("Scene2");
        SoundsController::PlayDoorOpen();
    } else {
        SoundsController::PlayDoorLocked();
    }
}

namespace {
const bool registered = vk::registerComponent<Wcw>("Wcw", describeInteractionZone<Wcw>);
}
