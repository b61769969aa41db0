/*
 * Derives the buttons from the pictures at each enabling: first which ones show, then where they
 * stand, by projecting each picture's world position to the screen. A secret's index shows its Bs
 * or its BHs button, never both. The pictures' active state is the only source, so they have to be
 * switched on before this layer is enabled.
 */
#include "game/gallery/Title_AchievementSelect.h"

#include "engine/assets/FieldCodec.h"
#include "engine/render/Camera.h"

namespace {
using Objects = std::vector<vk::Ref<vk::GameObject>>;

// A missing picture counts as hidden, so a secret without one gets its BHs button.
bool shown(const Objects& pictures, std::size_t k) { return k < pictures.size() && pictures[k] && pictures[k]->activeSelf(); }

void setShown(const Objects& buttons, std::size_t k, bool on) {
    if (k < buttons.size() && buttons[k]) buttons[k]->setActive(on);
}

void place(const Objects& buttons, std::size_t k, const Objects& pictures, const vk::Camera& camera) {
    if (k >= buttons.size() || !buttons[k] || k >= pictures.size() || !pictures[k]) return;
    const vk::Vec3 p = camera.worldToScreenPoint(pictures[k]->transform().position());
    // Only x and y of the projection are kept, which puts the buttons in one plane.
    buttons[k]->transform().setPosition({p.x, p.y, 0});
}
}  // namespace

void Title_AchievementSelect::OnEnable() {
    for (std::size_t k = 0; k < Bd.size(); ++k) setShown(Bd, k, shown(d, k));
    // Runs to the end of the longer list; setShown ignores an index past the shorter one.
    for (std::size_t k = 0; k < Bs.size() || k < BHs.size(); ++k) {
        setShown(Bs, k, shown(s, k));
        setShown(BHs, k, !shown(s, k));
    }
    vk::Camera* camera = vk::Camera::main();
    // Visibility is already settled by now, so without a main camera the buttons merely keep their
    // former places.
    if (!camera) return;
    for (std::size_t k = 0; k < Bd.size(); ++k) place(Bd, k, d, *camera);
    // Covers indices 0 to 4. Hidden pictures still give a position, so buttons of unearned secrets
    // are placed too.
    for (std::size_t k = 0; k < kPlacedSecrets; ++k) {
        place(Bs, k, s, *camera);
        place(BHs, k, s, *camera);
    }
}

void Title_AchievementSelect::OnDisable() {
    for (const Objects* buttons : {&Bd, &Bs, &BHs})
        for (const auto& button : *buttons)
            if (button) button->setActive(false);
}

namespace {
const bool registered = vk::registerComponent<Title_AchievementSelect>(
    "Title_AchievementSelect", [](vk::TypeBuilder<Title_AchievementSelect>& t) {
        t.field("d", &Title_AchievementSelect::d).field("s", &Title_AchievementSelect::s);
        t.field("Bd", &Title_AchievementSelect::Bd).field("Bs", &Title_AchievementSelect::Bs);
        t.field("BHs", &Title_AchievementSelect::BHs);
    });
}  // namespace
