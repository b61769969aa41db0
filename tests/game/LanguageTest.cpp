// Every text follows GlobalVar::languageMode: the per-language objects by their tags, the texts
// and fonts that are applied when their object is shown, floor 13's help poster and the false
// notice; a code outside 0 to 3 changes nothing.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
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
    f(root);
    for (vk::Transform* child : root.transform().children()) eachInTree(child->gameObject(), f);
}

std::string fontOf(vk::GameObject& o) {
    vk::Text* text = o.getComponent<vk::Text>();
    return text && text->font ? text->font.name() : std::string();
}

std::string fontOfCode(int code) { return std::string(language::kEntries[static_cast<std::size_t>(code)].font); }

class Language : public vktest::GameFixture {
protected:
    void enterCorridor(int code) {
        GlobalVar::languageMode = code;
        start("Scene0");
        frames(3);
    }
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
        std::vector<vk::GameObject*> found;
        eachInTree(root, [&](vk::GameObject& o) {
            if (o.tag.starts_with("Language(")) found.push_back(&o);
        });
        return found;
    }
    vk::GameObject& pauseTitle() {
        vk::GameObject* title = nullptr;
        eachInTree(pausePanel(), [&](vk::GameObject& o) {
            if (o.getComponent<LanguageCustom>()) title = &o;
        });
        EXPECT_NE(title, nullptr);
        return *title;
    }
    void placePlayer(float x) {
        vk::Transform& t = PlayerController::instance->transform();
        t.setPosition({x, t.position().y, t.position().z});
        frames(3);
    }
    /// Expects exactly the objects of `code` shown among the pause panel's, each in its font.
    void expectPauseMenuIn(int code) {
        const std::string tag(language::kEntries[static_cast<std::size_t>(code)].tag);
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

class LanguageCodes : public Language, public ::testing::WithParamInterface<int> {};

TEST_P(LanguageCodes, ThePauseMenuShowsItsLanguageAndFollowsASwitchAtOnce) {
    const int code = GetParam();
    enterCorridor(code);
    tapPause();
    expectPauseMenuIn(code);
    vk::GameObject& title = pauseTitle();
    const auto* custom = title.getComponent<LanguageCustom>();
    const std::string titles[] = {custom->textCNS, custom->textCNT, custom->textENG, custom->textJPY};
    EXPECT_EQ(title.getComponent<vk::Text>()->text, titles[code]);
    EXPECT_EQ(fontOf(title), fontOfCode(code));

    // The tagged objects switch in the next frame; the title keeps its text until shown again.
    const int next = (code + 1) % language::kCount;
    GlobalVar::languageMode = next;
    frames(1);
    expectPauseMenuIn(next);
    EXPECT_EQ(title.getComponent<vk::Text>()->text, titles[code]);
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
    EXPECT_EQ(help.find("\n"), help.find("\r\n") + 1);
    EXPECT_EQ(fontOf(*text), fontOfCode(code));

    const int next = (code + 1) % language::kCount;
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
    const std::string englishTitle = title.getComponent<vk::Text>()->text;
    tapPause();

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
        ASSERT_FALSE(PaperFalseLanguage::sentence(code).empty()) << code;
        std::string expected(PaperFalseLanguage::sentence(code));
        for (int line = 1; line < PaperFalseLanguage::kLines; ++line)
            expected += "\r\n" + std::string(PaperFalseLanguage::sentence(code));
        EXPECT_EQ(text->text, expected) << code;
    }
    const std::string japanese = text->text;
    GlobalVar::languageMode = 9;
    frames(1);
    EXPECT_EQ(text->text, japanese);
}

}  // namespace
