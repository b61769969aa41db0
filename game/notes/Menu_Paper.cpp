/*
 * Awake picks one panel and its two pages by language; after that Update polls Board's request
 * flag and shows the page textIndex names. Check and Resume are a pair over shared state: the time
 * scale, ifChecking and the button canvas order. GlobalVar::E is shut by Update after Check and
 * opened again by the routine Resume starts, so opening a note through Check alone leaves E as it
 * was.
 */
#include "game/notes/Menu_Paper.h"

#include "engine/assets/FieldCodec.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "game/notes/Board.h"
#include "game/player/PlayerController.h"
#include "game/run/GlobalVar.h"

void Menu_Paper::Awake() {
    struct Choice {
        vk::Ref<vk::GameObject>* panel;
        const char* page1;
        const char* page2;
    };
    // The order is the languageMode index: 2 picks the ENG panel with its pages. A mode outside 0
    // to 3 picks nothing.
    const Choice choices[] = {{&paperMenuCNS, "Text1(CNS)", "Text2(CNS)"},
                              {&paperMenuCNT, "Text1(CNT)", "Text2(CNT)"},
                              {&paperMenuENG, "Text1(ENG)", "Text2(ENG)"},
                              {&paperMenuJPY, "Text1(JPY)", "Text2(JPY)"}};
    // The pages are found by name, which sees active objects only: before the panels are hidden.
    if (GlobalVar::languageMode >= 0 && GlobalVar::languageMode < 4) {
        const Choice& c = choices[GlobalVar::languageMode];
        paperMenuUI = *c.panel;
        text1 = vk::GameObject::find(c.page1);
        text2 = vk::GameObject::find(c.page2);
    }
    // All panels are hidden, the chosen one included; Check shows that one later.
    for (const Choice& c : choices)
        if (*c.panel) (*c.panel)->setActive(false);
}

void Menu_Paper::Update() {
    if (Board::checkPaper) {
        if (!ifChecking) {
            Check();
            GlobalVar::E = false;
        }
        // Cleared even when the note was already open, so a leftover request cannot reopen it
        // after Resume.
        Board::checkPaper = false;
    }
    // The pages follow the index here, so Left, Right and Check need only set the number.
    if (textIndex == 1 || textIndex == 2) {
        if (text1) text1->setActive(textIndex == 1);
        if (text2) text2->setActive(textIndex == 2);
    }
}

void Menu_Paper::Check() {
    if (paperMenuUI) paperMenuUI->setActive(true);
    // A reopened note starts at its first page, wherever it was left.
    textIndex = 1;
    vk::Time::setTimeScale(0);
    ifChecking = true;
    PlayerController::setButtonCanvasOrder(PlayerController::kMenuSortingOrder);
}

void Menu_Paper::Resume() {
    if (paperMenuUI) paperMenuUI->setActive(false);
    vk::Time::setTimeScale(1);
    ifChecking = false;
    // Scaled time runs again from the next frame: the gate opens after 0.1 s of play.
    startRoutine(EReset());
    playClick();
    PlayerController::setButtonCanvasOrder(PlayerController::kPlaySortingOrder);
    // Escape, which closes the note as cancel, is a pause key too: the press that closed it
    // raises no pause after it.
    PlayerController::pausing = false;
}

vk::Routine Menu_Paper::EReset() {
    co_await vk::Wait(kResetDelay);
    GlobalVar::E = true;
}

void Menu_Paper::Left() {
    // Stops at page 1; together with the test in Right this keeps textIndex at 1 or 2. The click
    // sounds even when no page turns.
    if (textIndex > 1) --textIndex;
    playClick();
}

void Menu_Paper::Right() {
    if (textIndex <= 1) ++textIndex;
    playClick();
}

void Menu_Paper::playClick() {
    // Without a sound controller or an audio source on it, the buttons work silently.
    if (!soundController) return;
    if (auto* source = soundController->getComponent<vk::AudioSource>()) source->PlayOneShot(click);
}

void Menu_PaperButtonInit::OnEnable() {
    if (vk::EventSystem* events = vk::EventSystem::current()) events->setSelectedGameObject(menu_PaperButton.get());
}

namespace {
const bool registered = [] {
    vk::registerComponent<Menu_Paper>("Menu_Paper", [](vk::TypeBuilder<Menu_Paper>& t) {
        // The panels and the sound are the described fields; paperMenuUI and the pages are left
        // out because Awake derives them.
        t.field("paperMenuCNS", &Menu_Paper::paperMenuCNS).field("paperMenuCNT", &Menu_Paper::paperMenuCNT);
        t.field("paperMenuENG", &Menu_Paper::paperMenuENG).field("paperMenuJPY", &Menu_Paper::paperMenuJPY);
        t.field("soundController", &Menu_Paper::soundController).field("click", &Menu_Paper::click);
        t.operation("Resume", &Menu_Paper::Resume).operation("Left", &Menu_Paper::Left);
        t.operation("Right", &Menu_Paper::Right);
    });
    vk::registerComponent<Menu_PaperButtonInit>("Menu_PaperButtonInit", [](vk::TypeBuilder<Menu_PaperButtonInit>& t) {
        t.field("menu_PaperButton", &Menu_PaperButtonInit::menu_PaperButton);
    });
    return true;
}();
}  // namespace
