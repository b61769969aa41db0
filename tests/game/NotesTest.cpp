// The notice boards and their notes, on the real corridor: the board hangs except on 17, 33 and
// 34; reading it opens the two-page note in the player's language, which freezes time, blocks
// interactions, always opens on page 1 and gives interactions back 0.1 s after closing; the
// false board of 33 flips its single red page with each reading.
#include <string>

#include "RunTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/localisation/PaperFalseLanguage.h"
#include "game/menus/Menu_Pause.h"
#include "game/notes/Board.h"
#include "game/notes/BoardFalse.h"
#include "game/notes/Menu_Paper.h"
#include "game/notes/Menu_PaperFalse.h"
#include "game/player/PlayerController.h"
#include "game/run/GlobalVar.h"

namespace {

using vktest::objectAt;

constexpr const char* kInteract = "<Keyboard>/e";

class Notes : public vktest::CorridorFixture {
protected:
    void enter(int r, const char* scene = "Scene0") {
        onFloor(r == 0 ? 13 : 5, r);
        start(scene);
        frames(3);
    }
    /// Stands the player at the board and lets the trigger zone see it.
    void standAt(const char* path) {
        placePlayer(xOf(path));
        frames(3);
    }
    Menu_Paper& note() { return *objectAt("NoteMenus/Notes")->getComponent<Menu_Paper>(); }
    bool shown(const vk::Ref<vk::GameObject>& o) { return o && o->activeInHierarchy(); }
    int buttonsOrder() { return player().canvas->sortingOrder; }
    /// The clicks sounding on the note's own source.
    int clicks() {
        int n = 0;
        const auto* source = objectAt("NoteMenus/Notes")->getComponent<vk::AudioSource>();
        for (const auto& v : vk::AudioSystem::find()->voices()) n += v.source == source && v.clip.name() == "PaperRustle";
        return n;
    }
};

TEST_F(Notes, TheBoardHangsOnEveryFloorButTheDarkCorridorAnd33And34) {
    struct Case {
        int r;
        const char* scene;
        bool hangs;
    };
    for (const Case c : {Case{0, "Scene0", true}, Case{12, "Scene0", true}, Case{33, "Scene0", false},
                         Case{34, "Scene0", false}, Case{17, "Scene5", false}}) {
        SCOPED_TRACE(c.r);
        enter(c.r, c.scene);
        vk::GameObject* board = objectAt("Props/Board");
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->activeSelf(), c.hangs);
        // Only 33 puts the false board in its place.
        vk::GameObject* falseBoard = objectAt("Deviants/a33/Deviant33/BoardFalse");
        ASSERT_NE(falseBoard, nullptr);
        EXPECT_EQ(falseBoard->activeInHierarchy(), c.r == 33);
        placePlayer(-8.5f);
        frames(3);
        EXPECT_EQ(objectAt("Props/Board/E")->activeInHierarchy(), c.hangs) << "the prompt";
        tap(kInteract);
        EXPECT_EQ(Menu_Paper::ifChecking, c.hangs);
        EXPECT_EQ(Menu_PaperFalse::ifCheckingFalse, c.r == 33);
        EXPECT_EQ(vk::Time::timeScale(), c.hangs || c.r == 33 ? 0.0f : 1.0f);
        // Leave the floor as found for the next case.
        vk::Time::setTimeScale(1);
        Menu_Paper::ifChecking = Menu_PaperFalse::ifCheckingFalse = false;
        GlobalVar::E = true;
    }
}

TEST_F(Notes, ReadingTheBoardOpensTheNoteOnPageOneAndFreezesTheFloor) {
    GlobalVar::languageMode = 2;
    enter(0);
    standAt("Props/Board");
    tap(kInteract);

    Menu_Paper& n = note();
    EXPECT_TRUE(Menu_Paper::ifChecking);
    EXPECT_FALSE(Board::checkPaper) << "the request is taken";
    EXPECT_FALSE(GlobalVar::E);
    EXPECT_EQ(vk::Time::timeScale(), 0.0f);
    EXPECT_EQ(n.paperMenuUI.get(), objectAt("NoteMenus/Canvas/PaperENG"));
    EXPECT_TRUE(shown(n.paperMenuUI));
    EXPECT_FALSE(objectAt("NoteMenus/Canvas/PaperCNS")->activeSelf());
    EXPECT_TRUE(shown(n.text1));
    EXPECT_FALSE(shown(n.text2));
    EXPECT_EQ(buttonsOrder(), PlayerController::kMenuSortingOrder) << "the touch buttons go under the note";
    EXPECT_EQ(vk::EventSystem::current()->currentSelectedGameObject(), objectAt("NoteMenus/Canvas/PaperENG/Buttons/Right"));

    // A second reading while it is open does nothing: the gate is shut.
    tap(kInteract);
    EXPECT_FALSE(Board::checkPaper);
    EXPECT_TRUE(Menu_Paper::ifChecking);

    // The right button, selected, turns to page 2 by keyboard.
    waitOutSubmitGrace();
    tap("<Keyboard>/enter");
    EXPECT_EQ(n.textIndex, 2);
    EXPECT_FALSE(shown(n.text1));
    EXPECT_TRUE(shown(n.text2));

    // Cancel closes it from whichever button is selected; Escape, the pause key too, does not
    // also pause the floor it gives back.
    tap("<Keyboard>/escape");
    EXPECT_FALSE(Menu_Paper::ifChecking);
    EXPECT_FALSE(shown(n.paperMenuUI));
    EXPECT_FALSE(Menu_Pause::ifPaused);
    EXPECT_EQ(vk::Time::timeScale(), 1.0f);
}

TEST_F(Notes, PagesStayWithinTwoAndEveryButtonClicks) {
    enter(0);
    standAt("Props/Board");
    tap(kInteract);
    Menu_Paper& n = note();
    const int before = clicks();
    n.Left();  // page 1 already
    EXPECT_EQ(n.textIndex, 1);
    n.Right();
    n.Right();  // page 2 already
    EXPECT_EQ(n.textIndex, 2);
    frames(1);
    EXPECT_TRUE(shown(n.text2));
    EXPECT_EQ(clicks(), before + 3) << "the click plays when the page does not change too";
}

TEST_F(Notes, ClosingGivesInteractionsBackATenthOfASecondLaterAndTheNextReadingStartsOnPageOne) {
    enter(0);
    standAt("Props/Board");
    tap(kInteract);
    Menu_Paper& n = note();
    n.Right();
    frames(1);

    n.Resume();
    EXPECT_FALSE(Menu_Paper::ifChecking);
    EXPECT_FALSE(shown(n.paperMenuUI));
    EXPECT_EQ(buttonsOrder(), PlayerController::kPlaySortingOrder);
    frames(5);  // time runs again from the frame after the close: 0.1 s is its sixth frame
    EXPECT_FALSE(GlobalVar::E);
    frames(1);
    EXPECT_TRUE(GlobalVar::E);
    EXPECT_EQ(vk::Time::timeScale(), 1.0f);

    tap(kInteract);
    EXPECT_TRUE(Menu_Paper::ifChecking);
    EXPECT_EQ(n.textIndex, 1);
    EXPECT_TRUE(shown(n.text1));
    EXPECT_FALSE(shown(n.text2));
}

TEST_F(Notes, TheNotePanelFollowsTheLanguageTheFloorWasBuiltIn) {
    struct Case {
        int code;
        const char* panel;
        const char* page1;
    };
    for (const Case c : {Case{0, "PaperCNS", "Text1(CNS)"}, Case{1, "PaperCNT", "Text1(CNT)"},
                         Case{3, "PaperJPY", "Text1(JPY)"}}) {
        SCOPED_TRACE(c.panel);
        GlobalVar::languageMode = c.code;
        enter(0);
        // A change while the floor runs waits for the next floor.
        GlobalVar::languageMode = 2;
        standAt("Props/Board");
        tap(kInteract);
        Menu_Paper& n = note();
        EXPECT_EQ(n.paperMenuUI.get(), objectAt(std::string("NoteMenus/Canvas/") + c.panel));
        ASSERT_TRUE(n.text1);
        EXPECT_EQ(n.text1->name, c.page1);
        EXPECT_TRUE(shown(n.paperMenuUI));
        n.Resume();
        frames(10);
    }
}

TEST_F(Notes, EachReadingOfTheFalseBoardFlipsTheFalseNote) {
    GlobalVar::languageMode = 2;
    enter(33);
    standAt("Deviants/a33/Deviant33/BoardFalse");
    vk::GameObject* panel = objectAt("NoteMenus/Canvas/PaperFalse");
    for (bool open : {true, false, true}) {
        tap(kInteract);
        EXPECT_EQ(Menu_PaperFalse::ifCheckingFalse, open);
        EXPECT_EQ(panel->activeSelf(), open);
        EXPECT_EQ(vk::Time::timeScale(), open ? 0.0f : 1.0f);
        EXPECT_TRUE(GlobalVar::E) << "the false note never blocks interactions";
        EXPECT_FALSE(BoardFalse::checkPaperFalse);
    }
    const auto* text = objectAt("NoteMenus/Canvas/PaperFalse/Sheet/Text")->getComponent<vk::Text>();
    EXPECT_EQ(text->text, PaperFalseLanguage::noticeText(2));
    EXPECT_FALSE(Menu_Paper::ifChecking);
}

}  // namespace
