// The options and statistics file beside the save record: what is stored comes back after a
// restart, a broken file is kept aside with what could be read taken, and save.txt is untouched.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EndOfRunTestSupport.h"
#include "game/GameModule.h"
#include "game/menus/SaveSystem1.h"
#include "game/options/ControlBindings.h"
#include "game/options/GameOptions.h"
#include "game/options/OptionsFile.h"
#include "game/options/RunStatistics.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

// Checks that options, key bindings and run statistics survive a trip through the options file,
// and that a damaged file is set aside while its readable parts are still used. The state under
// test is static, so the fixture resets it before and after each test, and a reset in mid-test
// plays the part of a restart. After such a reset a test names the save folder again and then
// loads, so what it reads back can only have come from disk.
class OptionsStore : public ::testing::Test {
protected:
    OptionsStore() {
        vktest::resetEngineStatics();
        game::resetStatics();
    }
    ~OptionsStore() override { game::resetStatics(); }
    void write(const std::string& text) {
        fs::create_directories(folder);
        vktest::writeText(folder / OptionsFile::FileName, text);
    }
    std::string read() const { return vktest::readText(folder / OptionsFile::FileName); }
    // Counts by name prefix, so whatever follows ".corrupt-" does not matter; the folder must
    // exist, or the iterator throws.
    int keptAside() const {
        int n = 0;
        for (const auto& e : fs::directory_iterator(folder))
            n += e.path().filename().string().starts_with(OptionsFile::FileName + ".corrupt-");
        return n;
    }
    vktest::SaveFolder save;  ///< the test's own folder, in use from the start
    // Must stay declared after `save`: members are initialised in declaration order, and this
    // binds to its path.
    const fs::path& folder = save.path();
};

TEST_F(OptionsStore, OptionsControlsAndStatisticsSurviveARestart) {
    GameOptions::choose(GameOptions::Option::Captions, true);
    GameOptions::choose(GameOptions::Option::LargeText, true);
    // The slot index is kept and used again after the reset, so it must mean the same slot in both
    // halves.
    std::size_t interact = *ControlBindings::findByName("interact.key1");
    ControlBindings::bind(interact, "<Keyboard>/q");
    RunStatistics::runStarted();
    RunStatistics::floorJudged(true);
    RunStatistics::floorJudged(true);
    RunStatistics::died(DeathSlot::Bugs);
    RunStatistics::deviantMet(24);
    RunStatistics::won(171.5f);
    OptionsFile::save();
    EXPECT_FALSE(fs::exists(folder / SaveSystem1::SaveFileName)) << "the save record is its own file";

    game::resetStatics();  // a new process
    SaveSystem1::useFolder(folder);
    OptionsFile::load();
    EXPECT_TRUE(GameOptions::captions());
    EXPECT_TRUE(GameOptions::largeText());
    EXPECT_FALSE(GameOptions::reduceFlashing());
    EXPECT_EQ(ControlBindings::path(interact), "<Keyboard>/q");
    EXPECT_EQ(RunStatistics::runsStarted, 1);
    EXPECT_EQ(RunStatistics::wins, 1);
    EXPECT_FLOAT_EQ(RunStatistics::bestTime, 171.5f);
    EXPECT_EQ(RunStatistics::bestStreak, 2);
    EXPECT_EQ(RunStatistics::deaths[static_cast<std::size_t>(DeathSlot::Bugs)], 1);
    EXPECT_EQ(RunStatistics::deviantsMet(), 1);
    EXPECT_EQ(keptAside(), 0);
}

TEST_F(OptionsStore, ABrokenFileIsKeptAsideAndWhatCanBeReadIsTaken) {
    struct Case {
        const char* text;
        bool captions;  // read back
    };
    // The first two give no options object, so captions stays false; the others have one bad entry
    // each, a number for a flag and an unknown slot name, and captions is still read as true.
    const Case cases[] = {
        {"{not json", false},
        {"[1, 2]", false},
        {R"({"captions": true, "reduce-flashing": 3, "large-text": false, "run-timer": false,
             "bindings": {}, "stats": {}})", true},
        {R"({"captions": true, "reduce-flashing": false, "large-text": false, "run-timer": false,
             "bindings": {"nonsense": "<Keyboard>/q"}})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        game::resetStatics();
        SaveSystem1::useFolder(folder);
        // Clears the copy kept from the previous case, so the count below is exactly 1; `write`
        // makes the folder again.
        fs::remove_all(folder);
        write(c.text);
        OptionsFile::load();
        EXPECT_EQ(keptAside(), 1);
        EXPECT_EQ(GameOptions::captions(), c.captions);
        // Only the third text holds "stats" itself; in the others, finding it proves that loading
        // wrote a new file.
        EXPECT_NE(read().find("\"stats\""), std::string::npos) << "saved whole again";
    }
}

}  // namespace
