// Large text: the note's words, at twice their pixels, wrap inside their page and the page inside
// its sheet and the screen, in all four languages, at 1280 x 720 and 1366 x 768.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextPainter.h"
#include "engine/ui/UiRect.h"
#include "game/localisation/Language.h"
#include "game/options/GameOptions.h"
#include "game/run/GlobalVar.h"
#include "RunTestSupport.h"

namespace {

struct Screen {
    int width, height;
};

class LargeTextInBoards : public vktest::CorridorFixture, public ::testing::WithParamInterface<Screen> {
protected:
    LargeTextInBoards() : CorridorFixture(GetParam().width, GetParam().height) {}
    /// The pixel height the text's lines take when set in its rectangle, as the renderer sets it.
    float blockHeight(const vk::Text& text, const vk::Rect& area) {
        const float unitsToPixels = area.size.x / text.gameObject().getComponent<vk::UiRect>()->rect().size.x;
        const vk::TextSetting& s = painter.set(text, area.size.x, unitsToPixels);
        if (s.lines.empty()) return 0;
        float step = float(s.lineSkip * s.scale) * text.lineSpacing;
        return step * float(s.lines.size() - 1) + float(s.height * s.scale);
    }
    static bool inside(const vk::Rect& inner, const vk::Rect& outer) {
        return inner.min.x >= outer.min.x - 0.5f && inner.min.y >= outer.min.y - 0.5f &&
               inner.max().x <= outer.max().x + 0.5f && inner.max().y <= outer.max().y + 0.5f;
    }
    vk::TextPainter painter;
};

TEST_P(LargeTextInBoards, EveryNotePageWrapsInsideItsSheet) {
    for (int code = 0; code < language::kCount; ++code) {
        const std::string lang(language::kEntries[static_cast<std::size_t>(code)].suffix);
        SCOPED_TRACE(lang);
        GlobalVar::languageMode = code;
        GameOptions::applyCommandLine("large-text=on");
        start("Scene0");
        frames(2);
        placePlayer(xOf("Props/Board"));
        frames(3);
        tap("<Keyboard>/e");
        frames(2);
        vk::GameObject* panel = vktest::objectAt("NoteMenus/Canvas/Paper" + lang);
        ASSERT_TRUE(panel && panel->activeInHierarchy()) << "the note did not open";
        for (int page = 1; page <= 2; ++page) {
            if (page == 2) {
                waitOutSubmitGrace();
                tap("<Keyboard>/enter");  // the ">" button, selected when the note opens
                frames(2);                // the page's larger rectangle is laid out
            }
            vk::GameObject* words = vktest::objectAt("NoteMenus/Canvas/Paper" + lang + "/Sheet/Text" +
                                                     std::to_string(page) + "(" + lang + ")");
            ASSERT_TRUE(words && words->activeInHierarchy()) << "page " << page;
            auto* body = vktest::objectAt(words->path() + "/Body")->getComponent<vk::Text>();
            ASSERT_EQ(body->pixelScale, 2);
            vk::Rect area = vk::screenRectOf(body->gameObject());
            vk::Rect sheet = vk::screenRectOf(*vktest::objectAt(panel->path() + "/Sheet"));
            EXPECT_LE(blockHeight(*body, area), area.size.y) << "page " << page << " runs out of its rectangle";
            EXPECT_TRUE(inside(area, sheet)) << "page " << page;
            EXPECT_TRUE(inside(sheet, {{0, 0}, {float(vk::Screen::width()), float(vk::Screen::height())}}));
            EXPECT_EQ(vk::Screen::width(), GetParam().width);
        }
        // Closes the note with its own button (Escape would also pause the game).
        vk::EventSystem::current()->setSelectedGameObject(vktest::objectAt(panel->path() + "/Buttons/Resume"));
        waitOutSubmitGrace();
        tap("<Keyboard>/enter");
        frames(2);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LargeTextInBoards, ::testing::Values(Screen{1280, 720}, Screen{1366, 768}),
                         [](const auto& row) {
                             return std::to_string(row.param.width) + "x" + std::to_string(row.param.height);
                         });

}  // namespace
