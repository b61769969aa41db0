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
    chase::towards(transform(), {target->transform().position().x, at.y, 0}, moveSpeed);
}

namespace {
void show(const vk::Ref<vk::GameObject>& o, bool shown) {
    if (o) o->setActive(shown);
}
}  // namespace

void GuiChaseControl::OnTriggerEnter2D(vk::Collider2D& other) {
    if (!isPlayer(other)) return;
    SoundsController::PlayCustom(guiSound);
    show(last, false);
    show(next, true);
    show(lastControl, false);
    show(nextControl, true);
    show(lastLight, true);
    show(nextLight, false);
}

void GuiChaseLightControl::OnTriggerEnter2D(vk::Collider2D& other) {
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
