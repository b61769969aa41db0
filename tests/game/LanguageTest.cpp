// Every text follows GlobalVar::languageMode: the per-language objects by their tags, the texts
// and fonts that are applied when their object is shown, floor 13's help poster and the false
// notice; a code outside 0 to 3 changes nothing.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/controls/ControlGlyphs.h"
#include "game/localisation/InfoLanguageController.h"
#include "game/localisation/Language.h"
#include "game/localisation/LanguageCustom.h"
#include "game/localisation/PaperFalseLanguage.h"
#include "game/menus/Menu_Pause.h"
#include "game/player/PlayerController.h"
#include "game/run/GlobalVar.h"
#include "support/GameFixture.h"

namespace {

/// Calls `f` on `root` and everything below it, active or not.
void eachInTree(vk::GameObject& root, const std::function<void(vk::GameObject&)>& f) {
    // The parent is handed to f before its children, so a search that overwrites its result on
    // each match ends with the last one in this order.
    f(root);
    for (vk::Transform* child : root.transform().children()) eachInTree(child->gameObject(), f);
}

// Gives an empty name when the object has no Text or the Text has no font, so a missing font fails
// the comparison with a real font name instead of crashing the test.
std::string fontOf(vk::GameObject& o) {
    vk::Text* text = o.getComponent<vk::Text>();
    return text && text->font ? text->font.name() : std::string();
}

// The code indexes the table unchecked, so it must lie from 0 to kCount - 1; the out-of-range
// tests pass the code they expect to persist, never the bad one.
std::string fontOfCode(int code) { return std::string(language::kEntries[static_cast<std::size_t>(code)].font); }

// Fixture for the tests that run in the corridor scene. They switch language by writing
// GlobalVar::languageMode directly and then letting frames pass.
class Language : public vktest::GameFixture {
protected:
    // The language is set before the scene starts, so objects that pick their text or font when
    // first shown already find the wanted code.
    void enterCorridor(int code) {
        GlobalVar::languageMode = code;
        start("Scene0");
        frames(3);
    }
    // One tap toggles the menu: the first opens it, the next closes it. The key is held for one
    // frame and released for another, so that two taps in a row count as separate presses.
    void tapPause() {
        input().press("<Keyboard>/p");
        frames(1);
        input().release("<Keyboard>/p");
        frames(1);
    }
    vk::GameObject& pausePanel() {
        vk::GameObject* root = vk::GameObject::find("PauseMenu");
        EXPECT_NE(root, nullptr);
        return *root->getComponent<Menu_Pause>()->pauseMenuUI;
    }
    /// The objects below `root` tagged for any language.
    std::vector<vk::GameObject*> languageObjects(vk::GameObject& root) {
        // Matching only the tag's prefix collects the hidden languages too, which lets the caller
        // check that they are hidden and not just that the right one is shown.
        std::vector<vk::GameObject*> found;
        eachInTree(root, [&](vk::GameObject& o) {
            if (o.tag.starts_with("Language(")) found.push_back(&o);
        });
        return found;
    }
    // The title is recognised by its LanguageCustom component, since it is one object whose text
    // changes, not a set of tagged objects of which one is shown.
    vk::GameObject& pauseTitle() {
        vk::GameObject* title = nullptr;
        eachInTree(pausePanel(), [&](vk::GameObject& o) {
            if (o.getComponent<LanguageCustom>()) title = &o;
        });
        EXPECT_NE(title, nullptr);
        return *title;
    }
    // Only x changes, so the player stays at the height and depth the scene gave. The frames after
    // the move let the props notice that the player has come or gone.
    void placePlayer(float x) {
        vk::Transform& t = PlayerController::instance->transform();
        t.setPosition({x, t.position().y, t.position().z});
        frames(3);
    }
    /// Expects exactly the objects of `code` shown among the pause panel's, each in its font.
    void expectPauseMenuIn(int code) {
        const std::string tag(language::kEntries[static_cast<std::size_t>(code)].tag);
        // The count keeps the loop from passing on nothing: with no tagged objects found, no
        // expectation inside it would run.
        int shown = 0;
        for (vk::GameObject* o : languageObjects(pausePanel())) {
            EXPECT_EQ(o->activeSelf(), o->tag == tag) << o->path();
            if (!o->activeSelf()) continue;
            ++shown;
            EXPECT_EQ(fontOf(*o), fontOfCode(code)) << o->path();
        }
        EXPECT_EQ(shown, 5);  // the help text and four button labels
    }
};

// Runs each test once per language code, with the code as its parameter.
class LanguageCodes : public Language, public ::testing::WithParamInterface<int> {};

TEST_P(LanguageCodes, ThePauseMenuShowsItsLanguageAndFollowsASwitchAtOnce) {
    const int code = GetParam();
    enterCorridor(code);
    tapPause();
    expectPauseMenuIn(code);
    vk::GameObject& title = pauseTitle();
    const auto* custom = title.getComponent<LanguageCustom>();
    // Listed in code order, 0 to 3, so that a code can index it directly.
    const std::string titles[] = {custom->textCNS, custom->textCNT, custom->textENG, custom->textJPY};
    EXPECT_EQ(title.getComponent<vk::Text>()->text, titles[code]);
    EXPECT_EQ(fontOf(title), fontOfCode(code));

    // The tagged objects switch in the next frame; the title keeps its text until shown again.
    const int next = (code + 1) % language::kCount;
    // The next code wraps round, so code 3 switches to 0 and each language is both left and
    // entered once over the four runs.
    GlobalVar::languageMode = next;
    frames(1);
    expectPauseMenuIn(next);
    EXPECT_EQ(title.getComponent<vk::Text>()->text, titles[code]);
    // Closes the menu and opens it again, because showing the title is what applies the new text
    // and font.
    tapPause();
    tapPause();
    EXPECT_EQ(title.getComponent<vk::Text>()->text, titles[next]);
    EXPECT_EQ(fontOf(title), fontOfCode(next));
}

TEST_P(LanguageCodes, TheHelpPosterShowsTheHelpOfTheLanguageWhenThePlayerComesToIt) {
    const int code = GetParam();
    enterCorridor(code);
    vk::GameObject* poster = vk::GameObject::find("HelpPoster");
    ASSERT_NE(poster, nullptr);
    vk::GameObject* text = nullptr;
    eachInTree(*poster, [&](vk::GameObject& o) {
        if (o.getComponent<InfoLanguageController>()) text = &o;
    });
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->activeInHierarchy());  // only while the player stands at it

    const float posterX = poster->transform().position().x;
    placePlayer(posterX);
    ASSERT_TRUE(text->activeInHierarchy());
    const std::string help = text->getComponent<vk::Text>()->text;
    EXPECT_EQ(help, InfoLanguageController::helpText(code));
    EXPECT_EQ(std::count(help.begin(), help.end(), '\n'), 2) << "three lines";
    // The first line feed must sit directly after a carriage return. Without any line feed the two
    // sides would be npos and 0, so that fails as well.
    EXPECT_EQ(help.find("\n"), help.find("\r\n") + 1);
    EXPECT_EQ(fontOf(*text), fontOfCode(code));

    const int next = (code + 1) % language::kCount;
    // The language changes while the poster's text is still up. Walking 8 units off hides it, and
    // coming back shows it again, which must bring the new help and font.
    GlobalVar::languageMode = next;
    placePlayer(posterX + 8);
    EXPECT_FALSE(text->activeInHierarchy());
    placePlayer(posterX);
    EXPECT_EQ(text->getComponent<vk::Text>()->text, InfoLanguageController::helpText(next));
    EXPECT_EQ(fontOf(*text), fontOfCode(next));
}

INSTANTIATE_TEST_SUITE_P(Codes, LanguageCodes, ::testing::Range(0, language::kCount), [](const auto& p) {
    return std::string(language::kEntries[static_cast<std::size_t>(p.param)].suffix);
});

TEST_F(Language, ACodeOutsideTheFourChangesNoObjectTextOrFont) {
    enterCorridor(2);
    tapPause();
    vk::GameObject& title = pauseTitle();
    // The reference text is read while the menu is open in English. The tap after it closes the
    // menu, so in each round below the first tap opens it and the last closes it.
    const std::string englishTitle = title.getComponent<vk::Text>()->text;
    tapPause();

    // The nearest codes beyond either end of the range. Reopening the menu under each one gives
    // the title a chance to be rewritten, which must not happen.
    for (int code : {4, -1}) {
        GlobalVar::languageMode = code;
        frames(1);
        tapPause();
        expectPauseMenuIn(2);
        EXPECT_EQ(title.getComponent<vk::Text>()->text, englishTitle) << code;
        EXPECT_EQ(fontOf(title), fontOfCode(2)) << code;
        tapPause();
    }
}

TEST_F(Language, AnObjectTaggedAfterCreationIsNotSwitched) {
    enterCorridor(0);
    // The mode is 0, so an object tagged for Japanese would be hidden if the switching reached it.
    // Staying active shows that a tag set after creation goes unnoticed.
    vk::GameObject* late = vk::GameObject::create("Late(JPY)");
    late->tag = "Language(JPY)";
    frames(2);
    EXPECT_TRUE(late->activeSelf());
}

TEST_F(Language, TheFalseNoticeRepeatsItsSentenceInTheLanguageEveryFrame) {
    enterCorridor(0);
    vk::GameObject* notice = vk::GameObject::create("FalseNotice");
    auto* text = notice->addComponent<vk::Text>();
    notice->addComponent<PaperFalseLanguage>();
    for (int code = 0; code < language::kCount; ++code) {
        GlobalVar::languageMode = code;
        frames(1);
        // An empty sentence would leave only line breaks in the expected text, and the comparison
        // could then pass without any words.
        ASSERT_FALSE(PaperFalseLanguage::sentence(code).empty()) << code;
        std::string expected(PaperFalseLanguage::sentence(code));
        // Starts at 1 because the first sentence is already in place, which gives kLines sentences
        // with kLines - 1 breaks between them and none at the end.
        for (int line = 1; line < PaperFalseLanguage::kLines; ++line)
            expected += "\r\n" + std::string(PaperFalseLanguage::sentence(code));
        EXPECT_EQ(text->text, expected) << code;
    }
    // The loop ended on code 3, so this is the Japanese text, which must survive the invalid code
    // 9.
    const std::string japanese = text->text;
    GlobalVar::languageMode = 9;
    frames(1);
    EXPECT_EQ(text->text, japanese);
}

TEST(LanguageTexts, HelpAndFalseNoticeSayWhatTheyShouldForEachDevice) {
    vktest::resetEngineStatics();  // the content folders, where the action map is read from
    using vk::DeviceKind;
    struct Help {
        int code;
        DeviceKind device;
        const char* lines[3];
    };
    // The touchscreen rows differ by language: code 0 names the on-screen buttons, while English
    // still names the keys and pad buttons. The gamepad and keyboard rows both name key and button
    // together, as in shift/RT.
    const Help helps[] = {
        {0, DeviceKind::Touchscreen,
         {"按左右键行动，行动时按住加速按钮奔跑。", "按交互按钮与场景交互。取得杀虫剂后，按攻击按钮喷射。",
          "注：秘密成就解锁后，走廊会出现新的装饰，靠近会发出反光，它们不是异常！"}},
        {0, DeviceKind::Keyboard,  // a keyboard player is told the keys (and the pad's buttons)
         {"按左右键行动，行动时按住shift/RT奔跑。", "按E/A与场景交互。取得杀虫剂后，按F/X喷射。",
          "注：秘密成就解锁后，走廊会出现新的装饰，靠近会发出反光，它们不是异常！"}},
        {1, DeviceKind::Gamepad,
         {"按左右鍵行動，行動時按住shift/RT奔跑。", "按E/A與場景交互。取得殺蟲劑後，按F/X噴射。",
          "注：祕密成就解鎖後，走廊會出現新的裝飾，靠近會發出反光，它們不是異常！"}},
        {2, DeviceKind::Touchscreen,
         {"Press the left and right keys to move, while moving hold shift/RT to run.",
          "Press E/A to interact with the scene. After obtaining insecticide, press F/X to spray.",
          "Note: After unlocking the secret achievement, new decorations will appear in the corridor, and they will "
          "reflect light when approached, they are not Deviants!"}},
        {3, DeviceKind::Keyboard,
         {"左右のキーを押して行働し、行働するときはshift/RTを押しながら走ります。",
          "E/Aでシーンとやりとりします。殺虫剤を取ったら、F/Xを押して噴射します。",
          "注:秘密の成就が解錠されると、廊下に新しい装飾が現れたり、近づくと光が反射したりしますが、異常ではありません!"}},
    };
    for (const Help& h : helps)
        EXPECT_EQ(InfoLanguageController::helpText(h.code, h.device),
                  std::string(h.lines[0]) + "\r\n" + h.lines[1] + "\r\n" + h.lines[2])
            << h.code;
    // Asked directly, an unknown code gives an empty string, while an object already on screen
    // keeps the text it had.
    EXPECT_EQ(InfoLanguageController::helpText(4, DeviceKind::Keyboard), "");

    // Bindings of the player's own are named in place of the shipped ones.
    ControlGlyphs::setBindingSource([](std::string_view action, DeviceKind device) {
        // The pad answers north for every action, while the keyboard tells Attack from the rest.
        // The English spray line therefore reads K/Y, the key first and then the pad's button.
        if (device == DeviceKind::Gamepad) return std::string("<Gamepad>/buttonNorth");
        return std::string(action == "Attack" ? "<Keyboard>/k" : "<Keyboard>/space");
    });
    EXPECT_NE(InfoLanguageController::helpText(2, DeviceKind::Keyboard).find("press K/Y to spray"), std::string::npos);
    // The source is set through a static call and would outlive this test, so an empty one is put
    // back.
    ControlGlyphs::setBindingSource({});

    const char* sentences[] = {"你永远出不去", "你永遠出不去", "You'll never get out", "外には出られません"};
    for (int code = 0; code < language::kCount; ++code) EXPECT_EQ(PaperFalseLanguage::sentence(code), sentences[code]);
}

}  // namespace
