#include "game/cutscenes/Menu_OPStart.h"

#include "engine/assets/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/audio/SoundsController.h"
#include "game/run/GlobalVar.h"

// The load takes effect at the end of the frame, so the floor set after it is what the corridor
// sees when it is built. The click goes to the shared source, which outlives the load: this
// button's own would die with the opening before a sample of it was heard.
void Menu_OPStart::GameStart() {
    SoundsController::PlayCustom(start1);
    vk::SceneManager::loadScene("Scene0");
    GlobalVar::level = 13;
    GlobalVar::r = 0;
}

namespace {
const bool registered = vk::registerComponent<Menu_OPStart>("Menu_OPStart", [](vk::TypeBuilder<Menu_OPStart>& t) {
    t.field("start1", &Menu_OPStart::start1);
    t.operation("GameStart", &Menu_OPStart::GameStart);
});
}  // namespace
