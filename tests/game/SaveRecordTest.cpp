// The save record on disk: its JSON form, what the main-menu start makes of every kind of stored
// file, saves cut short, and a record written by one run of the game read by the next.
#include <functional>
#include <optional>

#include <sys/stat.h>
#include <ostream>

#include <nlohmann/json.hpp>

#include "EndOfRunTestSupport.h"
#include "engine/persist/FileLock.h"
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

// Gives an array with the listed places true and the others false: flags<6>({5}) sets only the
// last of six. Each index must be from 0 to N - 1, as the subscript is not checked.
template <std::size_t N>
std::array<bool, N> flags(std::initializer_list<int> set) {
    std::array<bool, N> a{};
    for (int i : set) a[static_cast<std::size_t>(i)] = true;
    return a;
}

// Adds nothing to GameFixture, but gives the plain tests one suite and the parameterised suites
// below a common base. Each test makes its own SaveFolder before anything is saved or loaded.
class SaveRecord : public vktest::GameFixture {};

// Compares the whole text, so key order, spacing and number form are all part of the stored
// format. A field added, renamed or moved in the record must be changed here too, and the count of
// fifteen in the later tests with it.
TEST_F(SaveRecord, IsOneCompactObjectOfFifteenKeysInOrder) {
    vktest::SaveFolder folder;
    MainMenu::firstStartGame = false;
    MainMenu::volumeIndex = 6;
    VolumeController::volume = 10;
    MainMenu::BrightnessIndex = 2;
    // Widened to a double this float is about -0.200000003, so the expected -0.2 also requires
    // floats to be written in their short form.
    LightnessController::brightness = -0.2f;
    MainMenu::OPAlways = true;
    MainMenu::lightOn = true;
    MainMenu::lightMultipler = 5.0f;
    GlobalVar::languageMode = 3;
    // The first and last places are set in rd and death, so an array shifted by one, reversed in
    // part or cut short would not match.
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
    // A save goes through a temporary file beside the record; after a good one none may be left
    // over.
    EXPECT_TRUE(vk::temporariesOf(folder.record()).empty());
}

// ---------------------------------------------------------------- reading what is stored

struct Stored {
    const char* name;
    std::optional<std::string> text;  ///< none: no file
    bool loads;       ///< "load" is logged
    bool keptAside;   ///< the file is moved aside and the move reported on standard error
    const char* reported;  ///< also on standard error; "" for nothing
    // What the statics must hold after the start. The rows without a usable field expect 4 and 0
    // here, the values in force when the file gives none.
    int volumeIndex, languageMode;
    std::array<bool, 35> rd;
    std::array<bool, 6> secrets;
    std::array<bool, 9> death;
};
// GoogleTest finds this by argument-dependent lookup and names the case in its output; without it
// the struct would be printed as raw bytes.
void PrintTo(const Stored& s, std::ostream* os) { *os << s.name; }

// Joins n copies with commas and no trailing one, so the result fits between JSON brackets:
// repeated("true", 3) gives true,true,true, and n of 0 gives no text.
std::string repeated(const char* value, int n) {
    std::string list;
    for (int i = 0; i < n; ++i) list += (i ? "," : "") + std::string(value);
    return list;
}

// Damage is judged field by field once the text parses as an object. In WrongTypes the volumeIndex
// is refused and stays 4, languageMode 2 is still taken, the 1 among the secrets leaves place 1
// false while 0 and 2 are set, and a death that is no array leaves all nine false. Short arrays
// fill from the front and long ones lose their extra entries. Text that is not a JSON object gives
// nothing at all, so loads is false.
const Stored kStored[] = {
    {"Missing", std::nullopt, false, false, "", 4, 0, {}, {}, {}},
    {"Empty", "", false, false, "", 4, 0, {}, {}, {}},
    {"Truncated", R"({"firstStart":false,"volumeIndex":6,"volume":10,"BrightnessIndex":3,"Bri)", false, true,
     "not valid JSON", 4, 0, {}, {}, {}},
    {"NotAnObject", "[true,false]", false, true, "expected a JSON object", 4, 0, {}, {}, {}},
    {"WrongTypes", R"({"volumeIndex":"six","languageMode":2,"rd":{"0":true},"secrets":[true,1,true],"death":true})",
     true, true, R"(field "volumeIndex": expected a whole number)", 4, 2, {}, flags<6>({0, 2}), {}},
    {"ShortArrays", R"({"volumeIndex":6,"rd":[true,false,true],"secrets":[],"death":[true]})", true, true,
     R"(field "rd": 3 entries, expected 35)", 6, 0, flags<35>({0, 2}), {}, flags<9>({0})},
    {"LongArrays",
     R"({"languageMode":1,"rd":[)" + repeated("true", 40) + R"(],"secrets":[)" + repeated("true", 8) +
         R"(],"death":[)" + repeated("true", 12) + "]}",
     true, true, R"(field "death": 12 entries, expected 9)", 4, 1, flags<35>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                      22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34}),
     flags<6>({0, 1, 2, 3, 4, 5}), flags<9>({0, 1, 2, 3, 4, 5, 6, 7, 8})},
    // One flipped bit in a key name: the field it named is missing, and the stray key is unknown.
    {"FlippedBitInAKey",
     R"({"firstStart":false,"volumeIndex":5,"volume":5,"BrightnessIndex":3,"Brightness":0.0,"OPAlways":false,)"
     R"("lightOn":false,"lightMultipler":1.0,"languageMode":2,"sd":[)" + repeated("true", 35) +
         R"(],"secrets":[true,false,false,false,false,false],"death":[)" + repeated("false", 9) +
         R"(],"globalFirstStart":false,"achievementFirstStart":false,"firstWin":true})",
     true, true, R"(missing "rd"; unknown key "sd")", 5, 2, {}, flags<6>({0}), {}},
};

class SaveRecordRead : public SaveRecord, public ::testing::WithParamInterface<Stored> {};

// The file must be in place before start, because the main menu reads it while starting. The
// checks then go from what was logged and moved, to the statics, to what is on disk afterwards.
TEST_P(SaveRecordRead, TheMainMenuStartTakesWhatItCanAndKeepsTheRestAside) {
    const Stored& c = GetParam();
    vktest::SaveFolder folder;
    if (c.text) vktest::writeText(folder.record(), *c.text);

    // Captured around the start alone, so the text searched below holds only what reading and
    // saving the record reported.
    testing::internal::CaptureStderr();
    start("MainMenu");
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(logged("load"), c.loads ? 1 : 0);
    // A record read whole is not written again; anything else is saved whole at once.
    const bool whole = c.loads && !c.keptAside;
    // WrongTypes, for example, both loads and is kept aside, so it is not whole and one save must
    // replace it with a complete record.
    EXPECT_EQ(logged("save"), whole ? 0 : 1);
    const auto aside = folder.keptAside();
    // An assertion that ends the test, since the first entry is used just below.
    ASSERT_EQ(aside.size(), c.keptAside ? 1u : 0u) << err;
    if (c.keptAside) {
        // The moved file must keep its text unchanged, and the report must name it, so that a
        // player can find and recover the old record.
        EXPECT_EQ(vktest::readText(aside[0]), *c.text);
        EXPECT_NE(err.find(aside[0].filename().string()), std::string::npos) << err;
    }
    EXPECT_NE(err.find(c.reported), std::string::npos) << err;
    // This is a missing or an empty file, which counts as an ordinary first start and must pass
    // without any message.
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
    // With exceptions turned off, parse returns a discarded value for bad text. That is not an
    // object, so the failure shows the file's text instead of an exception.
    ASSERT_TRUE(stored.is_object()) << vktest::readText(folder.record());
    if (!whole) {
        // The repaired record has all its keys even when the stored one had few, and the values
        // rescued from the old file are in it, not just in memory.
        EXPECT_EQ(stored.size(), 15u);
        EXPECT_EQ(stored["firstStart"], false);
        EXPECT_EQ(stored["secrets"], nlohmann::json(c.secrets));
    }
}

// The row's name becomes part of the test's name, so names in the table must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Files, SaveRecordRead, ::testing::ValuesIn(kStored),
                         [](const auto& test) { return std::string(test.param.name); });

// After the first load the statics are the truth and the file only follows them. Reading again on
// each return to the menu would undo whatever had not reached the disk.
TEST_F(SaveRecord, IsReadOnlyAtTheFirstMainMenuStartOfTheProcess) {
    vktest::SaveFolder folder;
    GlobalVar::languageMode = 1;
    MainMenu::Save();
    start("MainMenu");
    EXPECT_EQ(logged("load"), 1);

    // A deviant met and a setting changed since the last save (a save missed or failed): the
    // return to the main menu keeps them and saves them, instead of reading the file over them.
    AchievementRecorder::rd[4] = true;
    MainMenu::volumeIndex = 2;
    // A different language is planted in the file: a second read would turn languageMode into 3,
    // while the check below wants the 1 already in memory.
    vktest::writeText(folder.record(), R"({"languageMode":3})");
    // Clears the first start's entries, so the counts below belong to the return alone.
    vk::Log::clear();
    std::string error;
    // Loads the scene in the engine already running, which is the return to the menu, rather than
    // starting the game afresh.
    ASSERT_TRUE(engine.loadScene("MainMenu", error)) << error;
    EXPECT_EQ(logged("load"), 0);
    EXPECT_EQ(logged("save"), 1);
    EXPECT_TRUE(AchievementRecorder::rd[4]);
    EXPECT_EQ(MainMenu::volumeIndex, 2);
    EXPECT_EQ(GlobalVar::languageMode, 1);
    const auto stored = nlohmann::json::parse(vktest::readText(folder.record()));
    EXPECT_EQ(stored["rd"][4], true);
    EXPECT_EQ(stored["volumeIndex"], 2);
}

// ---------------------------------------------------------------- what is not a regular file of sane size

struct NotAFile {
    const char* name;
    // Puts the odd object at the record's path; it runs before the start, when nothing is there
    // yet.
    std::function<void(const fs::path& record)> make;
    const char* reported;
};
void PrintTo(const NotAFile& c, std::ostream* os) { *os << c.name; }

class SaveRecordNotAFile : public SaveRecord, public ::testing::WithParamInterface<NotAFile> {};

// What lies at the path has to be examined before it is read, and moved away whole. Only then is
// the path free for the fresh record.
TEST_P(SaveRecordNotAFile, IsKeptAsideUnreadAndAFreshRecordSaved) {
    const NotAFile& c = GetParam();
    vktest::SaveFolder folder;
    c.make(folder.record());

    testing::internal::CaptureStderr();
    start("MainMenu");  // would wait for a writer, or read until memory runs out
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(logged("load"), 0);
    EXPECT_NE(err.find(c.reported), std::string::npos) << err;
    EXPECT_EQ(folder.keptAside().size(), 1u) << err;
    const auto stored = nlohmann::json::parse(vktest::readText(folder.record()), nullptr, false);
    // Fifteen keys read back from the same path show that the object itself was moved. Had the
    // save gone through the link to the device, no record could be read here.
    EXPECT_TRUE(stored.is_object() && stored.size() == 15u);
}

// An ASSERT_EQ inside a make leaves only that lambda, not the test, so a failed mkfifo is reported
// and the later checks still run.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SaveRecordNotAFile,
    ::testing::Values(
        NotAFile{"Pipe", [](const fs::path& r) { ASSERT_EQ(::mkfifo(r.c_str(), 0644), 0); }, "is a pipe, not a regular file"},
        NotAFile{"LinkToADevice", [](const fs::path& r) { fs::create_symlink("/dev/zero", r); }, "is a device"},
        NotAFile{"Folder", [](const fs::path& r) { fs::create_directory(r); }, "is a folder"},
        NotAFile{"HundredMegabytes",
                 [](const fs::path& r) {
                     vktest::writeText(r, "{");
                     // 100u << 20 is 104,857,600 bytes, a hundred times the limit of 1,048,576
                     // named in the report.
                     fs::resize_file(r, 100u << 20);  // sparse: quick to make
                 },
                 "is longer than 1048576 bytes"}),
    [](const auto& test) { return std::string(test.param.name); });

// A link is judged by what it leads to: this one ends at a regular file and loads, while the link
// to a device above is kept aside.
TEST_F(SaveRecord, ALinkToARecordIsReadThroughIt) {
    vktest::SaveFolder folder;
    GlobalVar::languageMode = 2;
    MainMenu::Save();
    fs::rename(folder.record(), folder.path() / "real.txt");
    fs::create_symlink(folder.path() / "real.txt", folder.record());
    // Changed after the save, so the 2 expected below can only have come from the file.
    GlobalVar::languageMode = 0;
    start("MainMenu");
    EXPECT_EQ(logged("load"), 1);
    EXPECT_EQ(GlobalVar::languageMode, 2);
}

// ---------------------------------------------------------------- two copies of the game

TEST_F(SaveRecord, ASecondCopyReadsTheRecordButNeverWritesTheFolder) {
    vktest::SaveFolder folder;
    GlobalVar::languageMode = 2;
    MainMenu::Save();
    const std::string first = vktest::readText(folder.record());
    SaveSystem1::useFolder(folder.path());  // lets the lock go: this process is now the second copy
    // Held until the test ends. It can be taken only because useFolder has just released the lock
    // that the save above took.
    vk::FileLock otherCopy(folder.path() / SaveSystem1::LockFileName);
    ASSERT_EQ(otherCopy.state(), vk::FileLock::State::Held);

    // Reset so that the later 2 proves the record was read without the lock.
    GlobalVar::languageMode = 0;
    testing::internal::CaptureStderr();
    start("MainMenu");
    MainMenu::volumeIndex = 1;
    // Two saves with a changed setting: neither may alter the file, and the second must not repeat
    // the message.
    MainMenu::Save();
    MainMenu::Save();
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(GlobalVar::languageMode, 2);
    EXPECT_EQ(vktest::readText(folder.record()), first);
    // Said once, however often it would have saved.
    const std::size_t said = err.find("another copy of the game is saving in");
    ASSERT_NE(said, std::string::npos) << err;
    // The search starts one place after the first hit, so it finds only a second message.
    EXPECT_EQ(err.find("another copy", said + 1), std::string::npos) << err;
}

// Moving a broken record aside changes the folder too, so it needs the lock as much as saving
// does. Without it the file is neither moved nor replaced.
TEST_F(SaveRecord, ASecondCopyLeavesABrokenRecordWhereItIs) {
    vktest::SaveFolder folder;
    vktest::writeText(folder.record(), "{\"volumeIndex\":");
    // Taken before the game starts, so the game never gets the lock in this test.
    vk::FileLock otherCopy(folder.path() / SaveSystem1::LockFileName);
    testing::internal::CaptureStderr();
    start("MainMenu");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("left as it is"), std::string::npos) << err;
    EXPECT_TRUE(folder.keptAside().empty());
    EXPECT_EQ(vktest::readText(folder.record()), "{\"volumeIndex\":");
}

// ---------------------------------------------------------------- values out of their range

struct OutOfRange {
    const char* key;
    // A JSON value rather than a number type, so one table can hold whole numbers and fractions,
    // including ones far outside what the field accepts.
    nlohmann::ordered_json stored;
    std::function<bool()> taken;  ///< the static holds the value brought into range
    const char* reported;
};
// Several rows share a key, so the stored value is printed with it to tell them apart.
void PrintTo(const OutOfRange& c, std::ostream* os) { *os << c.key << " " << c.stored.dump(); }

class SaveRecordRange : public SaveRecord, public ::testing::WithParamInterface<OutOfRange> {};

TEST_P(SaveRecordRange, AValueOutOfItsRangeIsBroughtIntoItAndReported) {
    const OutOfRange& c = GetParam();
    vktest::SaveFolder folder;
    // Starts from a complete record made of the current statics and spoils one key, so that
    // nothing else in the file gives cause for a report.
    auto record = nlohmann::ordered_json::parse(vk::toJson(SaveData::fromStatics()));
    record[c.key] = c.stored;
    vktest::writeText(folder.record(), record.dump());

    testing::internal::CaptureStderr();
    start("MainMenu");
    const std::string err = testing::internal::GetCapturedStderr();

    // An out-of-range value does not reject the record: it still counts as loaded, though the
    // original is kept aside and a corrected one is saved.
    EXPECT_EQ(logged("load"), 1);
    EXPECT_TRUE(c.taken()) << err;
    EXPECT_NE(err.find(c.reported), std::string::npos) << err;
    EXPECT_EQ(folder.keptAside().size(), 1u);
    const auto saved = nlohmann::ordered_json::parse(vktest::readText(folder.record()));
    // The correction has to reach the disk; otherwise the next start would report the same value
    // again.
    EXPECT_NE(saved[c.key], c.stored);
}

// Scaled settings go to the nearest end of their range, so a volume of 99 becomes 15 and -1000
// becomes -20. Language codes have no nearest neighbour, so 6, 99 and -1 all become 0. Brightness
// is compared exactly, which requires the limits to be the same floats as 0.8f and -0.6f.
INSTANTIATE_TEST_SUITE_P(
    Values, SaveRecordRange,
    ::testing::Values(
        OutOfRange{"volumeIndex", 99, [] { return MainMenu::volumeIndex == 7; }, R"("volumeIndex": 99 is out of range 0 to 7)"},
        OutOfRange{"volumeIndex", -3, [] { return MainMenu::volumeIndex == 0; }, "taken as 0"},
        OutOfRange{"volume", 99, [] { return VolumeController::volume == 15; }, R"("volume": 99 is out of range -20 to 15)"},
        OutOfRange{"volume", -1000, [] { return VolumeController::volume == -20; }, "taken as -20"},
        OutOfRange{"BrightnessIndex", -50, [] { return MainMenu::BrightnessIndex == 0; }, R"("BrightnessIndex": -50)"},
        OutOfRange{"BrightnessIndex", 8, [] { return MainMenu::BrightnessIndex == 7; }, "taken as 7"},
        OutOfRange{"Brightness", 9.5, [] { return LightnessController::brightness == 0.8f; }, R"("Brightness": 9.5)"},
        OutOfRange{"Brightness", -1, [] { return LightnessController::brightness == -0.6f; }, "taken as -0.6"},
        OutOfRange{"lightMultipler", 1e30, [] { return MainMenu::lightMultipler == 5.0f; }, R"("lightMultipler")"},
        OutOfRange{"lightMultipler", 0, [] { return MainMenu::lightMultipler == 1.0f; }, "taken as 1"},
        OutOfRange{"languageMode", 6, [] { return GlobalVar::languageMode == 0; }, R"("languageMode": 6 is no language code)"},
        OutOfRange{"languageMode", 99, [] { return GlobalVar::languageMode == 0; }, R"("languageMode": 99)"},
        OutOfRange{"languageMode", -1, [] { return GlobalVar::languageMode == 0; }, R"("languageMode": -1)"}));

// Adding float steps can end a hair beyond the limit written as a literal. The range check has to
// accept that, or a brightness chosen with the menu's own buttons would be reported as damage at
// the next start.
TEST_F(SaveRecord, StepsAddedUpInFloatsStayInRange) {
    vktest::SaveFolder folder;
    start("MainMenu");
    auto* menu = vk::GameObject::find("Canvas")->getComponent<MainMenu>();
    ASSERT_NE(menu, nullptr);
    // Index 0 and index 7 are seven steps apart, so eight presses go past the end from any
    // starting point and also try the press at the limit.
    for (int i = 0; i < 8; ++i) menu->Bup();
    const float top = LightnessController::brightness;
    for (int i = 0; i < 8; ++i) menu->Bdown();
    const float bottom = LightnessController::brightness;
    for (float b : {top, bottom}) {
        LightnessController::brightness = b;
        MainMenu::Save();
        // Makes the next start count as the first of the process; otherwise the file would not be
        // read and the check on brightness would prove nothing.
        MainMenu::firstStartGame = true;
        vk::Log::clear();
        testing::internal::CaptureStderr();
        start("MainMenu");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        // Exact equality: the text written for the float must read back as the very same float.
        EXPECT_EQ(LightnessController::brightness, b);
        EXPECT_TRUE(folder.keptAside().empty());
    }
}

// ---------------------------------------------------------------- saves cut short

/// How far the next save got before the process died, or what stopped it.
enum class Cut { WhileWritingTheTemporaryFile, BeforeTheRename, AfterTheRename, ReplaceBlocked };

struct CutCase {
    const char* name;
    Cut cut;
    // The number tells which save won, since the two saves differ in this field.
    int languageMode;  ///< the record read afterwards: 1 the old one, 2 the new
};
void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class SaveRecordCut : public SaveRecord, public ::testing::WithParamInterface<CutCase> {};

// Saves language 1, breaks off a save of language 2 at the given moment, then starts the game.
// Whatever the moment, the record must be one of the two in full, never a mixture or a fragment.
TEST_P(SaveRecordCut, LeavesAWholeRecordForTheNextStart) {
    const CutCase& c = GetParam();
    vktest::SaveFolder folder;
    GlobalVar::languageMode = 1;
    MainMenu::Save();
    GlobalVar::languageMode = 2;
    // Taken after languageMode becomes 2, for the cases that carry out the save's steps by hand.
    // ReplaceBlocked calls MainMenu::Save instead, which works from the statics.
    const SaveData newer = SaveData::fromStatics();
    const std::string newText = vk::toJson(newer);
    testing::internal::CaptureStderr();
    switch (c.cut) {
        // The process dies part way through the next save: this is what it leaves behind.
        case Cut::WhileWritingTheTemporaryFile:
            // Half the text is not valid JSON, but it sits in the temporary file, so the record
            // still holds language 1.
            ASSERT_EQ(vk::writeTemporary(folder.record(), newText.substr(0, newText.size() / 2)).problem, std::nullopt);
            break;
        case Cut::BeforeTheRename:
            // The temporary file is complete here, yet the save counts only once it is renamed, so
            // the next start must still read the old record.
            ASSERT_EQ(vk::writeTemporary(folder.record(), newText).problem, std::nullopt);
            break;
        case Cut::AfterTheRename: {
            const vk::TemporaryFile temporary = vk::writeTemporary(folder.record(), newText);
            ASSERT_EQ(temporary.problem, std::nullopt);
            // The rename puts the new text in place in one step; from here on language 2 is what
            // the next start finds.
            ASSERT_EQ(vk::replaceWithTemporary(temporary.path, folder.record()), std::nullopt);
            break;
        }
        // The next save cannot replace the record (a folder stands in its way), and says so.
        case Cut::ReplaceBlocked: {
            // The old record is set aside by hand first, because a file cannot be renamed over a
            // folder and the folder needs the record's name. Both are put back after the failed
            // save, leaving the state a player would have: the old record intact.
            const fs::path record = folder.record(), old = folder.path() / "old";
            fs::rename(record, old);
            fs::create_directories(record / "in-the-way");
            MainMenu::Save();
            fs::remove_all(record);
            fs::rename(old, record);
            break;
        }
    }
    const std::string err = testing::internal::GetCapturedStderr();
    if (c.cut == Cut::ReplaceBlocked) {
        // The message has to name the record's path, so that a player can tell which file was not
        // saved.
        EXPECT_NE(err.find(folder.record().string()), std::string::npos) << err;
    }

    // Neither 1 nor 2, so the language checked below must come from the file.
    GlobalVar::languageMode = 0;
    start("MainMenu");
    EXPECT_EQ(logged("load"), 1);
    EXPECT_EQ(GlobalVar::languageMode, c.languageMode);
    // A leftover temporary file or a failed replacement does not make the record itself damaged,
    // so nothing may be moved aside.
    EXPECT_TRUE(folder.keptAside().empty());
}

INSTANTIATE_TEST_SUITE_P(Moments, SaveRecordCut,
                         ::testing::Values(CutCase{"WhileWritingTheTemporaryFile", Cut::WhileWritingTheTemporaryFile, 1},
                                           CutCase{"BeforeTheRename", Cut::BeforeTheRename, 1},
                                           CutCase{"AfterTheRename", Cut::AfterTheRename, 2},
                                           CutCase{"ReplaceBlocked", Cut::ReplaceBlocked, 1}),
                         [](const auto& test) { return std::string(test.param.name); });

// ---------------------------------------------------------------- one run of the game, then the next

TEST(SaveRecordAcrossRuns, TheNextRunOfTheGameLoadsWhatTheLastOneSaved) {
    // The process id keeps test processes running at the same time out of each other's folder.
    // Removing it first clears what an earlier process with the same id may have left.
    const fs::path dir = fs::temp_directory_path() / ("vornik-save-runs-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::string common = "--headless --trace --save-dir " + dir.string();
    // A win from floor 1: the fast-run secret and the first win are saved.
    RunResult first = runVornik(common + " --scene Scene0 --floor 1 --language 2 --script -",
                                "0.2 goto Exitdoor\n0.4 tap <Keyboard>/e\n4 quit\n");
    ASSERT_EQ(first.exitCode, 0) << first.out;
    RunResult second = runVornik(common + " --scene MainMenu --frames 5");
    ASSERT_EQ(second.exitCode, 0) << second.out;

    // Collects the log texts in order and keeps the last state event, as each one overwrites the
    // one before. That is the state the run ended in.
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
    // One load and no save: the second run found the record whole and had nothing to repair.
    EXPECT_EQ(secondLogs, std::vector<std::string>{"load"});
    // The two runs are separate processes, so equal values here can only have travelled through
    // the file.
    for (const char* key : {"rd", "secrets", "death"}) EXPECT_EQ(secondState[key], firstState[key]) << key;

    const auto stored = nlohmann::json::parse(vktest::readText(dir / "save.txt"), nullptr, false);
    ASSERT_TRUE(stored.is_object());
    EXPECT_EQ(stored.size(), 15u);
    EXPECT_EQ(stored["languageMode"], 0) << "--language 2 was for that run: the system's language is stored";
    EXPECT_EQ(stored["firstWin"], true);
    fs::remove_all(dir);
}

}  // namespace
