/*
 * Update works afresh each frame from the camera and the row anchors, keeping no state between
 * frames; the button handlers are reached through the operations registered at the end.
 */
#include "game/menus/Title_SettingSelect.h"

#include "engine/assets/FieldCodec.h"
#include "engine/render/Camera.h"

// Each button keeps its screen x and takes the screen y of its row's anchor.
void Title_SettingSelect::Update() {
    vk::Camera* camera = vk::Camera::main();
    if (!camera) return;
    // Seven is the length of kRowOf, so buttons past the seventh stay where they are.
    for (std::size_t k = 0; k < buttons.size() && k < 7; ++k) {
        const std::size_t row = static_cast<std::size_t>(kRowOf[k]);
        // A missing button or anchor skips that button alone: with three anchors, button 5 needs
        // bB[3] and is left in place.
        if (!buttons[k] || row >= bB.size() || !bB[row]) continue;
        const vk::Vec3 anchor = camera->worldToScreenPoint(bB[row]->transform().position());
        vk::Transform& t = buttons[k]->transform();
        t.setPosition({t.position().x, anchor.y, 0});
    }
}

namespace {
const bool registered =
    vk::registerComponent<Title_SettingSelect>("Title_SettingSelect", [](vk::TypeBuilder<Title_SettingSelect>& t) {
        t.field("buttons", &Title_SettingSelect::buttons).field("bB", &Title_SettingSelect::bB);
        t.operation("OnClickyinsi", &Title_SettingSelect::OnClickyinsi);
        t.operation("OnClickKefu", &Title_SettingSelect::OnClickKefu);
        t.operation("OnClickMore", &Title_SettingSelect::OnClickMore);
    });
}  // namespace
