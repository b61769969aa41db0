/*
 * Copies the event system's selection into lastSelect each frame and puts it back when the
 * selection is gone.
 */
#include "game/player/InitButton.h"

#include "engine/assets/FieldCodec.h"
#include "engine/ui/EventSystem.h"

// Until something real is selected, this empty object is what Update selects.
void InitButton::Start() { lastSelect = vk::GameObject::create("lastSelect"); }

void InitButton::Update() {
    vk::EventSystem* events = vk::EventSystem::current();
    if (!events) return;
    if (vk::GameObject* selected = events->currentSelectedGameObject())
        lastSelect = selected;
    else if (lastSelect)
        events->setSelectedGameObject(lastSelect.get());
}

namespace {
const bool registered = vk::registerComponent<InitButton>("InitButton");
}
