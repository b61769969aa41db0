// The language of a launch: the system's on the first one, with no record; the stored one after
// that; a requested one (--language) for its run only, saved once the player changes it.
#include <optional>
#include <string>

#include "EndOfRunTestSupport.h"
#include "MainMenuTestSupport.h"
#include "game/localisation/StartLanguage.h"

namespace {

TEST(StartLanguage, TheSystemLocaleNamesTheLanguage) {
    const std::pair<const char*, int> cases[] = {
        {"zh_CN.UTF-8", 0}, {"zh_SG", 0}, {"zh", 0},          {"zh-Hans-CN", 0},  {"zh_TW.UTF-8", 1},
        {"zh_HK.Big5", 1},  {"zh_MO", 1}, {"zh-Hant", 1},     {"ja_JP.UTF-8", 3}, {"ja", 3},
        {"en_US.UTF-8", 2}, {"de_DE", 2}, {"C.UTF-8", 2},     {"POSIX", 2},       {"", 2},
        {"jv_ID", 2},       {"ZH_tw", 1}, {"zh_CN@pinyin", 0},
    };
    for (const auto& [locale, code] : cases) EXPECT_EQ(StartLanguage::forLocale(locale), code) << locale;
}

class LaunchLanguage : public vktest::MainMenuFixture {
protected:
    /// A launch on a system in `locale`, asking for `requested`, that reaches the main menu.
    void launch(const char* locale, std::optional<int> requested = std::nullopt) {
        StartLanguage::start(locale, requested);
        openMenu();
    }
    int stored() const {
        return nlohmann::json::parse(vktest::readText(folder.record())).value("languageMode", -1);
    }
    vktest::SaveFolder folder;
};

TEST_F(LaunchLanguage, TheFirstLaunchTakesTheSystemsLanguageAndSavesIt) {
    launch("ja_JP.UTF-8");
    EXPECT_EQ(GlobalVar::languageMode, 3);
    EXPECT_EQ(stored(), 3);
}

TEST_F(LaunchLanguage, ALaterLaunchKeepsTheStoredLanguageWhateverTheSystemSays) {
    vktest::writeText(folder.record(), R"({"languageMode":1})");
    launch("ja_JP.UTF-8");
    EXPECT_EQ(GlobalVar::languageMode, 1);
    EXPECT_EQ(stored(), 1);
}

TEST_F(LaunchLanguage, ARequestedLanguagePlaysForItsRunAndIsSavedOnlyOnceThePlayerChangesIt) {
    vktest::writeText(folder.record(), R"({"languageMode":1})");
    launch("en_US.UTF-8", 3);
    EXPECT_EQ(GlobalVar::languageMode, 3);
    menu().OP();  // another setting changed: a save, which keeps the player's language
    EXPECT_EQ(stored(), 1);
    menu().LanguageSwitch();
    EXPECT_EQ(GlobalVar::languageMode, 0);
    EXPECT_EQ(stored(), 0);
}

TEST_F(LaunchLanguage, OnAFirstLaunchARequestedLanguageLeavesTheSystemsOneStored) {
    launch("zh_TW.UTF-8", 2);
    EXPECT_EQ(GlobalVar::languageMode, 2);
    EXPECT_EQ(stored(), 1);
}

}  // namespace
