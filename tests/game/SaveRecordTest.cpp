// The save record on disk: its JSON form, what the main-menu start makes of every kind of stored
// file, saves cut short, and a record written by one run of the game read by the next.
#include <optional>
#include <ostream>

#include <nlohmann/json.hpp>

#include "EndOfRunTestSupport.h"
#include "engine/persist/SafeFile.h"
#include "game/achievements/AchievementRecorder.h"
#include "game/audio/VolumeController.h"
#include "game/menus/LightnessController.h"
#include "game/menus/MainMenu.h"
#include "game/menus/SaveData.h"
#include "game/run/DeathCount.h"
#include "game/run/GlobalVar.h"
#include "support/GameFixture.h"
#include "support/Vornik.h"

namespace {

namespace fs = std::filesystem;
using vktest::logged;

template <std::size_t N>
std::array<bool, N> flags(std::initializer_list<int> set) {
    std::array<bool, N> a{};
    for (int i : set) a[static_cast<std::size_t>(i)] = true;
    return a;
}

class SaveRecord : public vktest::GameFixture {};

TEST_F(SaveRecord, IsOneCompactObjectOfFifteenKeysInOrder) {
    vktest::SaveFolder folder;
    MainMenu::firstStartGame = false;
    MainMenu::volumeIndex = 6;
    VolumeController::volume = 10;
    MainMenu::BrightnessIndex = 2;
    LightnessController::brightness = -0.2f;
    MainMenu::OPAlways = true;
    MainMenu::lightOn = true;
    MainMenu::lightMultipler = 5.0f;
    GlobalVar::languageMode = 3;
    AchievementRecorder::rd = flags<35>({0, 34});
    AchievementRecorder::secrets = flags<6>({5});
    DeathCount::death = flags<9>({0, 8});
    GlobalVar::FirstStartGame = false;
    AchievementRecorder::firstStartGame = false;
    GlobalVar::FirstWin = true;

    MainMenu::Save();
    EXPECT_EQ(vktest::readText(folder.record()),
              R"({"firstStart":false,"volumeIndex":6,"volume":10,"BrightnessIndex":2,"Brightness":-0.2,)"
              R"("OPAlways":true,"lightOn":true,"lightMultipler":5.0,"languageMode":3,)"
              R"("rd":[true,false,false,false,false,false,false,false,false,false,)"
              R"(false,false,false,false,false,false,false,false,false,false,)"
              R"(false,false,false,false,false,false,false,false,false,false,)"
              R"(false,false,false,false,true],)"
              R"("secrets":[false,false,false,false,false,true],)"
              R"("death":[true,false,false,false,false,false,false,false,true],)"
              R"("globalFirstStart":false,"achievementFirstStart":false,"firstWin":true})");
    EXPECT_EQ(logged("save"), 1);
    EXPECT_FALSE(fs::exists(vk::temporaryPathFor(folder.record())));
}

// ---------------------------------------------------------------- reading what is stored

struct Stored {
    const char* name;
    std::optional<std::string> text;  ///< none: no file
    bool loads;       ///< "load" is logged
    bool keptAside;   ///< the file is moved aside and the move reported on standard error
    const char* reported;  ///< also on standard error; "" for nothing
    int volumeIndex, languageMode;
    std::array<bool, 35> rd;
    std::array<bool, 6> secrets;
    std::array<bool, 9> death;
};
void PrintTo(const Stored& s, std::ostream* os) { *os << s.name; }

std::string repeated(const char* value, int n) {
    std::string list;
    for (int i = 0; i < n; ++i) list += (i ? "," : "") + std::string(value);
    return list;
}

const Stored kStored[] = {
    {"Missing", std::nullopt, false, false, "", 4, 0, {}, {}, {}},
    {"Empty", "", false, false, "", 4, 0, {}, {}, {}},
    {"Truncated", R"({"firstStart":false,"volumeIndex":6,"volume":10,"BrightnessIndex":3,"Bri)", false, true,
     "not valid JSON", 4, 0, {}, {}, {}},
    {"NotAnObject", "[true,false]", false, true, "expected a JSON object", 4, 0, {}, {}, {}},
    {"WrongTypes", R"({"volumeIndex":"six","languageMode":2,"rd":{"0":true},"secrets":[true,1,true],"death":true})",
     true, true, R"(field "volumeIndex": expected a whole number)", 4, 2, {}, flags<6>({0, 2}), {}},
    {"ShortArrays", R"({"volumeIndex":6,"rd":[true,false,true],"secrets":[],"death":[true]})", true, false, "", 6, 0,
     flags<35>({0, 2}), {}, flags<9>({0})},
    {"LongArrays",
     R"({"languageMode":1,"rd":[)" + repeated("true", 40) + R"(],"secrets":[)" + repeated("true", 8) +
         R"(],"death":[)" + repeated("true", 12) + "]}",
     true, false, "", 4, 1, flags<35>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                      22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34}),
     flags<6>({0, 1, 2, 3, 4, 5}), flags<9>({0, 1, 2, 3, 4, 5, 6, 7, 8})},
};

class SaveRecordRead : public SaveRecord, public ::testing::WithParamInterface<Stored> {};

TEST_P(SaveRecordRead, TheMainMenuStartTakesWhatItCanAndKeepsTheRestAside) {
    const Stored& c = GetParam();
    vktest::SaveFolder folder;
    if (c.text) vktest::writeText(folder.record(), *c.text);

    testing::internal::CaptureStderr();
    start("MainMenu");
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(logged("load"), c.loads ? 1 : 0);
    // A record read whole is not written again; anything else is saved whole at once.
    const bool whole = c.loads && !c.keptAside;
    EXPECT_EQ(logged("save"), whole ? 0 : 1);
    const auto aside = folder.keptAside();
    ASSERT_EQ(aside.size(), c.keptAside ? 1u : 0u) << err;
    if (c.keptAside) {
        EXPECT_EQ(vktest::readText(aside[0]), *c.text);
        EXPECT_NE(err.find(aside[0].filename().string()), std::string::npos) << err;
    }
    EXPECT_NE(err.find(c.reported), std::string::npos) << err;
    if (!c.keptAside && !c.loads) {
        EXPECT_EQ(err, "");
    }

    EXPECT_EQ(MainMenu::volumeIndex, c.volumeIndex);
    EXPECT_EQ(GlobalVar::languageMode, c.languageMode);
    EXPECT_EQ(AchievementRecorder::rd, c.rd);
    EXPECT_EQ(AchievementRecorder::secrets, c.secrets);
    EXPECT_EQ(DeathCount::death, c.death);

    // What is stored now reads back whole.
    const auto stored = nlohmann::json::parse(vktest::readText(folder.record()), nullptr, false);
    ASSERT_TRUE(stored.is_object()) << vktest::readText(folder.record());
    if (!whole) {
        EXPECT_EQ(stored.size(), 15u);
        EXPECT_EQ(stored["firstStart"], false);
        EXPECT_EQ(stored["secrets"], nlohmann::json(c.secrets));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, SaveRecordRead, ::testing::ValuesIn(kStored),
                         [](const auto& test) { return std::string(test.param.name); });

// ---------------------------------------------------------------- saves cut short

/// How far the next save got before the process died, or what stopped it.
enum class Cut { WhileWritingTheTemporaryFile, BeforeTheRename, AfterTheRename, TemporaryFileBlocked };

struct CutCase {
    const char* name;
    Cut cut;
    int languageMode;  ///< the record read afterwards: 1 the old one, 2 the new
};
void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class SaveRecordCut : public SaveRecord, public ::testing::WithParamInterface<CutCase> {};

TEST_P(SaveRecordCut, LeavesAWholeRecordForTheNextStart) {
    const CutCase& c = GetParam();
    vktest::SaveFolder folder;
    GlobalVar::languageMode = 1;
    MainMenu::Save();
    GlobalVar::languageMode = 2;
    const SaveData newer = SaveData::fromStatics();
    const std::string newText = vk::toJson(newer);
    testing::internal::CaptureStderr();
    switch (c.cut) {
        // The process dies part way through the next save: this is what it leaves behind.
        case Cut::WhileWritingTheTemporaryFile:
            ASSERT_EQ(vk::writeTemporary(folder.record(), newText.substr(0, newText.size() / 2)), std::nullopt);
            break;
        case Cut::BeforeTheRename:
            ASSERT_EQ(vk::writeTemporary(folder.record(), newText), std::nullopt);
            break;
        case Cut::AfterTheRename:
            ASSERT_EQ(vk::writeTemporary(folder.record(), newText), std::nullopt);
            ASSERT_EQ(vk::replaceWithTemporary(folder.record()), std::nullopt);
            break;
        // The next save cannot write its temporary file at all, and says so.
        case Cut::TemporaryFileBlocked:
            fs::create_directory(vk::temporaryPathFor(folder.record()));
            MainMenu::Save();
            break;
    }
    const std::string err = testing::internal::GetCapturedStderr();
    if (c.cut == Cut::TemporaryFileBlocked) {
        EXPECT_NE(err.find(folder.record().string()), std::string::npos) << err;
    }

    GlobalVar::languageMode = 0;
    start("MainMenu");
    EXPECT_EQ(logged("load"), 1);
    EXPECT_EQ(GlobalVar::languageMode, c.languageMode);
    EXPECT_TRUE(folder.keptAside().empty());
}

INSTANTIATE_TEST_SUITE_P(Moments, SaveRecordCut,
                         ::testing::Values(CutCase{"WhileWritingTheTemporaryFile", Cut::WhileWritingTheTemporaryFile, 1},
                                           CutCase{"BeforeTheRename", Cut::BeforeTheRename, 1},
                                           CutCase{"AfterTheRename", Cut::AfterTheRename, 2},
                                           CutCase{"TemporaryFileBlocked", Cut::TemporaryFileBlocked, 1}),
                         [](const auto& test) { return std::string(test.param.name); });

// ---------------------------------------------------------------- one run of the game, then the next

TEST(SaveRecordAcrossRuns, TheNextRunOfTheGameLoadsWhatTheLastOneSaved) {
    const fs::path dir = fs::temp_directory_path() / ("vornik-save-runs-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::string common = "--headless --trace --save-dir " + dir.string();
    // A win from floor 1: the fast-run secret and the first win are saved.
    RunResult first = runVornik(common + " --scene Scene0 --floor 1 --language 2 --script -",
                                "0.2 goto Exitdoor\n0.4 tap <Keyboard>/e\n4 quit\n");
    ASSERT_EQ(first.exitCode, 0) << first.out;
    RunResult second = runVornik(common + " --scene MainMenu --frames 5");
    ASSERT_EQ(second.exitCode, 0) << second.out;

    auto logsAndLastState = [](const RunResult& r) {
        std::pair<std::vector<std::string>, nlohmann::json> out;
        for (const auto& e : traceEvents(r.out)) {
            if (e["event"] == "log") out.first.push_back(e["text"]);
            if (e["event"] == "state") out.second = e;
        }
        return out;
    };
    const auto [firstLogs, firstState] = logsAndLastState(first);
    const auto [secondLogs, secondState] = logsAndLastState(second);
    EXPECT_EQ(firstState["scene"], "ED");
    EXPECT_EQ(firstState["secrets"][4], true);
    EXPECT_EQ(secondLogs, std::vector<std::string>{"load"});
    for (const char* key : {"rd", "secrets", "death"}) EXPECT_EQ(secondState[key], firstState[key]) << key;

    const auto stored = nlohmann::json::parse(vktest::readText(dir / "save.txt"), nullptr, false);
    ASSERT_TRUE(stored.is_object());
    EXPECT_EQ(stored.size(), 15u);
    EXPECT_EQ(stored["languageMode"], 0) << "--language 2 was for that run: the system's language is stored";
    EXPECT_EQ(stored["firstWin"], true);
    fs::remove_all(dir);
}

}  // namespace
