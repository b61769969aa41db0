/*
 * Update copies MainMenu's state onto the display objects each frame, so a changed setting needs
 * no notification. Start looks up the Canvas once; without a MainMenu on it the page still shows
 * its settings, dimmed.
 */
#include "game/menus/Title_SettingsManager.h"

#include "engine/assets/FieldCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "game/menus/MainMenu.h"

namespace {
// Replaces the whole colour with white at this alpha, so a sprite's own tint does not survive.
void tint(const vk::Ref<vk::GameObject>& object, float alpha) {
    if (!object) return;
    if (auto* sprite = object->getComponent<vk::SpriteRenderer>()) sprite->color = {1, 1, 1, alpha};
}
}  // namespace

void Title_SettingsManager::Start() { mainmenu = vk::GameObject::find("Canvas"); }

void Title_SettingsManager::pips(const std::vector<vk::Ref<vk::GameObject>>& row, int lit, bool hidden, float alpha) {
    for (std::size_t k = 0; k < row.size(); ++k) {
        if (!row[k]) continue;
        // Pip k counts from 0: lit = 3 shows pips 0, 1 and 2, and 0 shows none.
        row[k]->setActive(!hidden && lit > static_cast<int>(k));
        tint(row[k], alpha);
    }
}

void Title_SettingsManager::Update() {
    MainMenu* menu = mainmenu ? mainmenu->getComponent<MainMenu>() : nullptr;
    const bool gone = menu && menu->titleLightoff;
    const float alpha = menu && menu->setting ? 1.0f : kDimAlpha;
    pips(v, MainMenu::volumeIndex, gone, alpha);
    pips(b, MainMenu::BrightnessIndex, gone, alpha);
    // The pairs hold pointers, so the loop works on the member references themselves.
    for (auto [mark, on] : {std::pair{&OPYes, MainMenu::OPAlways}, std::pair{&lightOn, MainMenu::lightOn}}) {
        if (!*mark) continue;
        (*mark)->setActive(on && !gone);
        tint(*mark, alpha);
    }
    tint(language, alpha);
    // The picture is switched off here but not on again, unlike the pips and marks above.
    if (gone && language) language->setActive(false);
}

namespace {
const bool registered =
    vk::registerComponent<Title_SettingsManager>("Title_SettingsManager", [](vk::TypeBuilder<Title_SettingsManager>& t) {
        t.field("v", &Title_SettingsManager::v).field("b", &Title_SettingsManager::b);
        t.field("OPYes", &Title_SettingsManager::OPYes).field("lightOn", &Title_SettingsManager::lightOn);
        t.field("language", &Title_SettingsManager::language);
    });
}  // namespace
