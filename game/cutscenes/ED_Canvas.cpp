#include "game/cutscenes/ED_Canvas.h"

#include "engine/assets/FieldCodec.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "game/audio/SoundsController.h"

void ED_Canvas::Start() {
    if (vk::EventSystem* events = vk::EventSystem::current()) events->setSelectedGameObject(BSkip.get());
}

// The click goes to the shared source, which outlives the load of the main menu.
void ED_Canvas::Skip() {
    SoundsController::PlayCustom(start1);
    vk::SceneManager::loadScene("MainMenu");
}

namespace {
const bool registered = vk::registerComponent<ED_Canvas>("ED_Canvas", [](vk::TypeBuilder<ED_Canvas>& t) {
    t.field("BSkip", &ED_Canvas::BSkip).field("start1", &ED_Canvas::start1);
    t.operation("Skip", &ED_Canvas::Skip);
});
}  // namespace
