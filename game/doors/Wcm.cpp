/*
 * GlobalVar::r decides both where the door stands and where it leads. Interact sounds the door
 * first in every case, then stops there, shows the pictures or loads a scene.
 */
#include "game/doors/Wcm.h"

#include "engine/assets/FieldCodec.h"
#include "engine/core/SceneManager.h"
#include "game/audio/SoundsController.h"
#include "game/run/GlobalVar.h"

void Wcm::Start() {
    if (GlobalVar::r == 26)
        if (vk::GameObject* marker = vk::GameObject::find("falseWcM"))
            transform().setPosition(marker->transform().position());
    InteractionZone::Start();
    // The flag is static and outlives the scene's objects, so a door shut earlier would stay shut
    // without this reset.
    disable = false;
}

void Wcm::Interact() {
    SoundsController::PlayDoorOpen();
    if (disable) return;
    switch (GlobalVar::r) {
        case 11:
        case 18:
            for (auto& picture : nowhere)
                if (picture) picture->setActive(true);
            return;
        case 45:
            vk::SceneManager::loadScene("Scene2");
            return;
        default:
            vk::SceneManager::loadScene("Scene1");
    }
}

namespace {
const bool registered = vk::registerComponent<Wcm>("Wcm", [](vk::TypeBuilder<Wcm>& t) {
    describeInteractionZone(t);
    t.field("nowhere", &Wcm::nowhere);
});
}
