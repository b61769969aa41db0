/*
 * Update turns a request from BoardFalse into an opening or a closing, by ifCheckingFalse, and
 * clears the flag so one reading flips the note once. Check and Resume set the time scale to 0 and
 * 1 outright, restoring no earlier value.
 */
#include "game/notes/Menu_PaperFalse.h"

#include "engine/assets/FieldCodec.h"
#include "engine/core/Time.h"
#include "game/notes/BoardFalse.h"

void Menu_PaperFalse::Update() {
    if (!BoardFalse::checkPaperFalse) return;
    if (ifCheckingFalse)
        Resume();
    else
        Check();
    BoardFalse::checkPaperFalse = false;
}

void Menu_PaperFalse::Check() {
    if (paperMenuUI) paperMenuUI->setActive(true);
    vk::Time::setTimeScale(0);
    ifCheckingFalse = true;
}

void Menu_PaperFalse::Resume() {
    if (paperMenuUI) paperMenuUI->setActive(false);
    vk::Time::setTimeScale(1);
    ifCheckingFalse = false;
}

namespace {
const bool registered = vk::registerComponent<Menu_PaperFalse>("Menu_PaperFalse", [](vk::TypeBuilder<Menu_PaperFalse>& t) {
    t.field("paperMenuUI", &Menu_PaperFalse::paperMenuUI);
});
}  // namespace
