// Captions: every clip of the game is in the caption table; on the deviants' floors each cue
// shows its caption, in the player's language, with the side it comes from, and fades once the
// sound ends; nothing shows with the option off.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "DeviantFloor.h"
#include "engine/ui/Text.h"
#include "game/captions/CaptionTable.h"
#include "game/options/GameOptions.h"
#include "game/run/GlobalVar.h"
#include "support/Content.h"

namespace {

TEST(CaptionTableFile, EveryClipOfTheGameIsListedWithACaptionOrAsNeedingNone) {
    vktest::resetEngineStatics();
    const CaptionTable* table = CaptionTable::shipped();
    ASSERT_TRUE(table);
    std::set<std::string> clips;
    for (const auto& root : vk::Resources::roots()) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(root / "sounds", ec)) {
            std::string name = entry.path().filename().string();
            clips.insert(name.substr(0, name.find('.')));
        }
    }
    ASSERT_GT(clips.size(), 40u);
    for (const std::string& clip : clips)
        EXPECT_TRUE(table->lists(clip)) << "clip \"" << clip << "\" has no line in captions/Captions.captions.json";
    for (const auto& [clip, key] : table->clips())
        EXPECT_TRUE(clips.contains(clip)) << "the caption table lists \"" << clip << "\", which is no clip";
}

TEST(CaptionTableFile, AFaultNamesTheFileAndTheEntry) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"texts": {}, "clips": {"Door_Open": "creak"}})", "clips 'Door_Open': no texts for caption key 'creak'"},
        {R"({"texts": {"creak": ["a", "b", "c"]}, "clips": {}})", "texts 'creak': expected four texts"},
        {R"({"texts": {}, "clips": {"Door_Open": 3}})", "clips 'Door_Open': expected a caption key or null"},
        {"[]", "not a JSON object"},
    };
    for (auto [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(CaptionTable::fromJson(text, "t.captions.json", error)) << text;
        EXPECT_EQ(error.rfind(std::string("t.captions.json: ") + message, 0), 0u) << error;
    }
}

class Captions : public vktest::DeviantFloor {
protected:
    /// The caption lines as drawn, top to bottom, those not faded out.
    static std::vector<std::string> lines() {
        std::vector<std::string> out;
        for (int i = 0; i < 4; ++i) {
            vk::GameObject* o = vk::GameObject::find("Captions/Line" + std::to_string(i) + "/Text");
            if (!o) continue;
            auto* t = o->getComponent<vk::Text>();
            if (t && !t->text.empty() && t->color.a > 0) out.push_back(t->text);
        }
        return out;
    }
    static bool shows(const std::string& line) {
        for (const std::string& l : lines())
            if (l == line) return true;
        return false;
    }
};

TEST_F(Captions, EachHostileCueShowsItsCaptionFromItsSide) {
    struct Case {
        int id;
        float standAt;
        const char* line;  // English
    };
    const Case cases[] = {
        {16, 6.0f, "← Heavy breathing"},  // the monster guard in the booth, behind the player
        {19, 2.0f, "Growling →"},         // the gnathosaur ahead
        {20, 12.5f, "A girl crying →"},    // where the bench stands, shown as the player comes near
        {24, 4.0f, "Buzzing →"},          // the swarm right of the cat
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("id " + std::to_string(c.id));
        game::resetStatics();
        GameOptions::applyCommandLine("captions=on");
        GlobalVar::languageMode = 2;
        enter(c.id);
        standAt(c.standAt);
        bool seen = false;
        for (int s = 0; s < 8 * 60 && !seen; ++s) {
            frames(1);
            seen = shows(c.line);
        }
        EXPECT_TRUE(seen) << "lines: " << testing::PrintToString(lines());
    }
}

TEST_F(Captions, TheyFollowTheLanguageAndShowNothingWithTheOptionOff) {
    GlobalVar::languageMode = 3;
    enter(24);
    standAt(4.0f);
    seconds(3);
    EXPECT_TRUE(lines().empty()) << "captions are off by default";
    GameOptions::applyCommandLine("captions=on");
    seconds(1);
    EXPECT_TRUE(shows("ブンブンという羽音 →")) << testing::PrintToString(lines());
}

}  // namespace
