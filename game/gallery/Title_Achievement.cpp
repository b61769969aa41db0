/*
 * The event system's current selection drives the page. Each cell compares itself with it every
 * frame to show or hide its panel, and cells and back button write one shared flag that the frame
 * copies to its image. If the selection becomes empty the panels close, but the flag keeps its
 * last value and the frame stays as it was.
 */
#include "game/gallery/Title_Achievement.h"

#include "engine/assets/FieldCodec.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

namespace {
bool isSelected(const vk::GameObject& object) {
    vk::EventSystem* events = vk::EventSystem::current();
    return events && events->currentSelectedGameObject() == &object;
}
}  // namespace

void Title_Achievement::Update() {
    const bool selected = isSelected(gameObject());
    // Only ever set here: if cells also wrote false, an unselected one could undo what the
    // selected one had just set.
    if (selected) Title_AchievementInfo::info = true;
    if (AchievementInfo) AchievementInfo->setActive(selected);
}

void Title_Achievement::Hover() {
    vk::EventSystem* events = vk::EventSystem::current();
    const auto* cell = gameObject().getComponent<vk::Selectable>();
    // Moves the selection only; the panel follows in Update. A disabled or non-interactable cell
    // leaves the selection where it was.
    if (events && cell && cell->isActiveAndEnabled() && cell->isInteractable()) events->setSelectedGameObject(&gameObject());
}

void Title_Achievement::OnDisable() {
    // Update no longer runs on a disabled cell, so nothing else here would close its panel.
    if (AchievementInfo) AchievementInfo->setActive(false);
}

void Title_AchievementInfo::Awake() {
    for (vk::Transform* panel : transform().children()) panel->gameObject().setActive(false);
}

void Title_AchievementInfo::Update() {
    // The image is switched, not the object, because deactivating the object would stop this
    // Update and hide the panels under it.
    if (auto* image = gameObject().getComponent<vk::Image>()) image->setEnabled(info);
}

void Title_AchievementBack::Update() {
    if (isSelected(gameObject())) Title_AchievementInfo::info = false;
}

namespace {
const bool registered1 = vk::registerComponent<Title_Achievement>(
    "Title_Achievement",
    [](vk::TypeBuilder<Title_Achievement>& t) {
        t.field("AchievementInfo", &Title_Achievement::AchievementInfo).operation("Hover", &Title_Achievement::Hover);
    });
const bool registered2 = vk::registerComponent<Title_AchievementInfo>("Title_AchievementInfo");
const bool registered3 = vk::registerComponent<Title_AchievementBack>("Title_AchievementBack");
}  // namespace
