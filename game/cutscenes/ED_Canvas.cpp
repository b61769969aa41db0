#include "game/cutscenes/ED_Canvas.h"

#include "engine/assets/FieldCodec.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/EventSystem.h"

void ED_Canvas::Start() {
    if (vk::EventSystem* events = vk::EventSystem::current()) events->setSelectedGameObject(BSkip.get());
}

void ED_Canvas::Skip() {
    if (auto* source = gameObject().getComponent<vk::AudioSource>()) source->PlayOneShot(start1);
    vk::SceneManager::loadScene("MainMenu");
}

namespace {
const bool registered = vk::registerComponent<ED_Canvas>("ED_Canvas", [](vk::TypeBuilder<ED_Canvas>& t) {
    t.field("BSkip", &ED_Canvas::BSkip).field("start1", &ED_Canvas::start1);
    t.operation("Skip", &ED_Canvas::Skip);
});
}  // namespace
