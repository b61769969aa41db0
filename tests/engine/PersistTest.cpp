// The persistence layer: JSON records, float text, safe files and the preferences store.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/persist/FileLock.h"
#include "engine/persist/FloatText.h"
#include "engine/persist/JsonRecord.h"
#include "engine/persist/Preferences.h"
#include "engine/persist/SafeFile.h"

namespace fs = std::filesystem;

namespace {

// A record with one field of each supported kind, shared by the writing and reading tests. Its
// initial values matter: a field that is absent or refused must keep them. The last secret starts
// true, so a test can tell an entry left alone from one reset to false.
struct Sample {
    float volume = 0.8f;
    int level = 4;
    bool lightOn = false;
    bool firstStart = true;
    std::array<bool, 6> secrets{false, false, false, false, false, true};
    std::array<int, 3> best{};
    std::string name = "player";

    // The one description serves both writing and reading. The order of these calls is the order
    // of keys in the text and of reported errors, so moving a line breaks the expected texts
    // below.
    void describe(vk::FieldVisitor& v) {
        v.field("volume", volume);
        v.field("level", level);
        v.field("lightOn", lightOn);
        v.field("firstStart", firstStart);
        v.field("secrets", secrets);
        v.field("best", best);
        v.field("name", name);
    }
    // Compares floats by value, so two records whose volume is NaN would not be equal.
    bool operator==(const Sample&) const = default;
    // GoogleTest finds this by argument-dependent lookup and prints a record in a failed check as
    // JSON instead of raw bytes.
    friend void PrintTo(const Sample& s, std::ostream* out) { *out << vk::toJson(s); }
};

// ---- writing ----

struct GoldenCase {
    const char* what;
    // Applied to a fresh Sample, so a case states only what differs from the initial values.
    std::function<void(Sample&)> change;
    // The whole expected text, compared byte for byte.
    const char* json;
};

// The text has no spaces, and floats take their short form: 0.8f gives 0.8 and 1.0f keeps its
// decimal point. Quotes and newlines are escaped, valid UTF-8 passes as it is, and a stray 0xFF
// byte becomes the replacement character EF BF BD.
TEST(PersistRecordWrite, FieldsInOrderCompact) {
    const GoldenCase cases[] = {
        {"initial values", [](Sample&) {},
         R"({"volume":0.8,"level":4,"lightOn":false,"firstStart":true,)"
         R"("secrets":[false,false,false,false,false,true],"best":[0,0,0],"name":"player"})"},
        {"changed values",
         [](Sample& s) {
             s.volume = 1.0f;
             s.level = -3;
             s.lightOn = true;
             s.firstStart = false;
             s.secrets = {true, false, true, false, false, false};
             s.best = {7, -1, 2147483647};
             s.name = "say \"hi\"\n\xC3\xA9";
         },
         R"({"volume":1.0,"level":-3,"lightOn":true,"firstStart":false,)"
         R"("secrets":[true,false,true,false,false,false],"best":[7,-1,2147483647],)"
         "\"name\":\"say \\\"hi\\\"\\n\xC3\xA9\"}"},
        {"bad UTF-8 is replaced, not fatal", [](Sample& s) { s.name = "a\xFF"; },
         R"({"volume":0.8,"level":4,"lightOn":false,"firstStart":true,)"
         R"("secrets":[false,false,false,false,false,true],"best":[0,0,0],)"
         "\"name\":\"a\xEF\xBF\xBD\"}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sample s;
        c.change(s);
        EXPECT_EQ(vk::toJson(s), c.json);
    }
}

// Numbers get the fewest digits that still read back, with a decimal point even before an
// exponent: 1e20f gives 1.0e+20. Negative zero keeps its sign. JSON has no infinity or NaN, so
// both become null.
TEST(PersistFloatText, ShortestTextWithDecimalPoint) {
    const std::pair<float, const char*> cases[] = {
        {0.8f, "0.8"},         {0.1f, "0.1"},        {-0.2f, "-0.2"},
        {1.0f, "1.0"},         {5.0f, "5.0"},        {0.0f, "0.0"},
        {-0.0f, "-0.0"},       {3.14159f, "3.14159"}, {16777216.0f, "16777216.0"},
        {1e20f, "1.0e+20"},    {1e-5f, "1.0e-05"},   {3.4028235e38f, "3.4028235e+38"},
        {1e-45f, "1.0e-45"},   {std::numeric_limits<float>::infinity(), "null"},
        {std::numeric_limits<float>::quiet_NaN(), "null"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(vk::formatFloat(value), text) << value;
}

/// What a reader gets back from the text of `value`, through the JSON parser.
float throughJson(float value) {
    // The last argument turns exceptions off: text that does not parse gives a discarded value,
    // which is not a number.
    const auto json = nlohmann::json::parse(vk::formatFloat(value), nullptr, false);
    // -1.0f stands for text that did not hold a number. floatFromDouble does the narrowing because
    // rounding first to double and then to float can land on a neighbouring float.
    return json.is_number() ? vk::floatFromDouble(json.get<double>()) : -1.0f;
}

// Comparing bits is stricter than comparing floats: 0.0 and -0.0 are equal as values but differ
// here. Copying with memcpy keeps the reinterpretation well defined.
std::uint32_t bitsOf(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

TEST(PersistFloatText, EveryWrittenFloatReadsBackExactly) {
    // 7.038531e-26 is the one positive float whose shortest text, rounded to double and then to
    // float, lands on its neighbour.
    std::vector<float> values = {7.038531e-26f, -7.038531e-26f, 1e-45f, 3.4028235e38f};
    // 0x7f800000 is the pattern of infinity, so the loop stays among positive finite floats,
    // starting at the smallest subnormal. The step gives about 261,000 samples, and as it is odd
    // the low mantissa bits vary from one to the next.
    for (std::uint32_t bits = 1; bits < 0x7f800000u; bits += 8191) {
        float value;
        std::memcpy(&value, &bits, sizeof value);
        values.push_back(value);
        values.push_back(-value);
    }
    int wrong = 0;
    for (const float value : values) {
        if (bitsOf(throughJson(value)) == bitsOf(value)) continue;
        // Every failure is counted, but only the first five are printed, so a broken formatter
        // does not flood the log.
        if (++wrong <= 5) ADD_FAILURE() << vk::formatFloat(value);
    }
    EXPECT_EQ(wrong, 0);
}

// Takes a record through text and back using values at the edges of what each field can hold.
TEST(PersistRecordWrite, ReadsBackToTheSameRecord) {
    Sample written;
    written.volume = 7.038531e-26f;
    // The lowest int has to be written as a sum, because 2147483648 does not fit an int before the
    // minus sign is applied.
    written.level = -2147483647 - 1;
    written.lightOn = true;
    written.secrets = {true, true, false, true, false, false};
    written.best = {3, 2, 1};
    // Multi-byte characters, and text that is itself JSON: its quotes must be escaped or they
    // would end the string early.
    written.name = "\xE6\x97\xA5\xE6\x9C\xAC {\"x\":1}";
    Sample read;
    // Moves the target away from its initial value, so equality afterwards proves that the volume
    // was really read.
    read.volume = 0;
    const vk::JsonReadResult result = vk::fromJson(vk::toJson(written), read);
    EXPECT_TRUE(result.found);
    EXPECT_TRUE(result.errors.empty());
    EXPECT_EQ(read, written);
}

// A record may hold spans over storage it does not own. Reading writes through them into the
// caller's arrays, and neither the arrays nor their sizes are replaced.
TEST(PersistRecordWrite, ArraysTheRecordRefersToAreReadInPlace) {
    bool shared[3] = {false, false, true};
    std::array<int, 2> counts{};
    struct View {
        std::span<bool> flags;
        std::span<int, 2> counts;
        bool own[2] = {};
        void describe(vk::FieldVisitor& v) {
            v.field("flags", flags);
            v.field("counts", counts);
            v.field("own", own);
        }
    } view{shared, counts};
    EXPECT_EQ(vk::toJson(view), R"({"flags":[false,false,true],"counts":[0,0],"own":[false,false]})");
    // One entry is given for three flags: the first is overwritten, the other two keep their
    // values, and a short array is no error.
    EXPECT_TRUE(vk::fromJson(R"({"flags":[true],"counts":[4,5],"own":[false,true]})", view).errors.empty());
    EXPECT_TRUE(shared[0] && !shared[1] && shared[2]);
    EXPECT_EQ(counts, (std::array<int, 2>{4, 5}));
    EXPECT_TRUE(!view.own[0] && view.own[1]);
}

// ---- reading ----

struct ReadCase {
    const char* what;
    const char* text;
    // True once the text parses to an object, even if every field in it was refused.
    bool found;
    std::function<void(Sample&)> expect;  // turns the initial record into the expected one
    std::vector<std::string> errors;      // a fragment of each error, in field order
};

// Missing or blank text is not found and gives no error, while damaged text or a value that is not
// an object is not found and gives one. Inside an object each field is judged alone: a wrong type
// or a number out of range is reported and keeps the old value, and the rest are still read.
// 2147483648 is one past the largest int, so "best" reports entry 2, counted from zero.
TEST(PersistRecordRead, ByTheRules) {
    // For cases in which the record must come out untouched.
    const auto same = [](Sample&) {};
    const ReadCase cases[] = {
        {"missing text", "", false, same, {}},
        {"blank text", " \n\t", false, same, {}},
        {"truncated", R"({"volume":0.5,"level":)", false, same, {"not valid JSON"}},
        {"not an object", "[true,false]", false, same, {"object, found array"}},
        {"a bare number", "42", false, same, {"object, found number"}},
        {"unknown keys and missing fields", R"({"colour":"red","level":7,"extra":{"a":[1]}})", true,
         [](Sample& s) { s.level = 7; }, {}},
        {"a whole number for a float", R"({"volume":1})", true, [](Sample& s) { s.volume = 1.0f; }, {}},
        {"a negative whole number for a float", R"({"volume":-2})", true,
         [](Sample& s) { s.volume = -2.0f; }, {}},
        {"wrong types keep their values",
         R"({"volume":"loud","level":2.5,"lightOn":1,"firstStart":null,"secrets":true,"best":"x","name":7})",
         true, same,
         {"\"volume\": expected a number, found \"loud\"", "\"level\": expected a whole number, found 2.5",
          "\"lightOn\": expected true or false, found 1", "\"firstStart\"", "\"secrets\": expected an array",
          "\"best\"", "\"name\": expected a text, found 7"}},
        {"out of range", R"({"volume":1e39,"level":3000000000,"best":[2147483647,-2147483648,2147483648]})",
         true, [](Sample& s) { s.best = {2147483647, -2147483647 - 1, 0}; },
         {"\"volume\"", "\"level\"", "\"best\" entry 2"}},
        {"short arrays", R"({"secrets":[true,true],"best":[5]})", true,
         [](Sample& s) {
             // Two entries are given; the other four keep their initial values, so the last stays
             // true.
             s.secrets = {true, true, false, false, false, true};
             s.best = {5, 0, 0};
         },
         {}},
        {"long arrays", R"({"secrets":[true,true,true,true,true,false,true,true],"best":[1,2,3,4]})", true,
         [](Sample& s) {
             // The text has eight entries for six places. The first six are taken and the last two
             // dropped without an error.
             s.secrets = {true, true, true, true, true, false};
             s.best = {1, 2, 3};
         },
         {}},
        {"a wrong entry in an array", R"({"secrets":[true,"yes",true],"best":[1,null,3]})", true,
         [](Sample& s) {
             // Entry 1 was a text and keeps its initial false; entry 2 after it is still read.
             s.secrets = {true, false, true, false, false, true};
             s.best = {1, 0, 3};
         },
         {"\"secrets\" entry 1", "\"best\" entry 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both start from the initial values, so whatever the case's expect leaves alone must also
        // be left alone by the reader.
        Sample read, expected;
        c.expect(expected);
        const vk::JsonReadResult result = vk::fromJson(c.text, read);
        EXPECT_EQ(result.found, c.found);
        EXPECT_EQ(read, expected);
        // Stops here on a wrong count, because the loop below indexes both lists together.
        ASSERT_EQ(result.errors.size(), c.errors.size()) << ::testing::PrintToString(result.errors);
        for (std::size_t i = 0; i < c.errors.size(); ++i) {
            EXPECT_NE(result.errors[i].find(c.errors[i]), std::string::npos) << result.errors[i];
        }
    }
}

// Errors are values that could not be used; mismatches are differences in shape that the reader
// tolerates. Text can have mismatches and no errors, and whole() is false in that case.
TEST(PersistRecordRead, MismatchesSayHowTheObjectDiffersFromTheRecordsShape) {
    Sample sample;
    const std::string whole = vk::toJson(sample);
    // Text the record wrote itself has every field at its full length and no stranger, so it
    // counts as whole.
    EXPECT_TRUE(vk::fromJson(whole, sample).whole());

    const vk::JsonReadResult read =
        vk::fromJson(R"({"volume":0.5,"levle":7,"secrets":[true],"best":[1,2,3,4],"extra":null})", sample);
    EXPECT_FALSE(read.whole());
    EXPECT_TRUE(read.errors.empty());
    // Array lengths come first in field order, then the missing fields on one line, then the
    // unknown keys. The misspelt "levle" shows up twice: as an unknown key, and as the missing
    // "level".
    EXPECT_EQ(read.mismatches,
              (std::vector<std::string>{R"(field "secrets": 1 entries, expected 6)", R"(field "best": 4 entries, expected 3)",
                                        R"(missing "level", "lightOn", "firstStart", "name")",
                                        R"(unknown keys "levle", "extra")"}));
    // The mismatches do not stop the good fields from being read.
    EXPECT_EQ(sample.volume, 0.5f);
}

// ---- preferences ----

/// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X in place, so the pattern must be a writable string and holds
        // the real name afterwards.
        std::string pattern = (fs::temp_directory_path() / "vornik-persist-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        // The overload with an error code does not throw when something cannot be removed, so
        // clean-up does not hide the test's own result.
        fs::remove_all(folder_, ignored);
    }
    static void writeFile(const fs::path& file, const std::string& text) {
        // The unnamed stream is flushed and closed at the end of the statement, so a store opened
        // next sees the whole text.
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string readFile(const fs::path& file) {
        std::ostringstream text;
        // Copies the bytes unchanged. A missing or empty file gives an empty string, so a test
        // that cares about the difference must check that the file exists.
        text << std::ifstream(file, std::ios::binary).rdbuf();
        return text.str();
    }
    /// The entries of the folder whose names contain `part`.
    std::vector<fs::path> entriesWith(const std::string& part) const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            if (name.find(part) != std::string::npos) found.push_back(entry.path());
        }
        return found;
    }

    fs::path folder_;
};

using PersistPreferences = TempFolder;
using PersistSafeFile = TempFolder;

// Two writers of one target each get their own temporary file, so neither can spoil the other's
// text. Replacing is a separate step, and the last one to do it decides the content.
TEST_F(PersistSafeFile, TwoWritesNeverShareATemporaryFile) {
    const fs::path target = folder_ / "record.txt";
    const vk::TemporaryFile first = vk::writeTemporary(target, "first"), second = vk::writeTemporary(target, "second");
    ASSERT_EQ(first.problem, std::nullopt);
    ASSERT_EQ(second.problem, std::nullopt);
    EXPECT_NE(first.path, second.path);
    // Both are still waiting; temporariesOf finds them from the target's path alone.
    EXPECT_EQ(vk::temporariesOf(target).size(), 2u);
    EXPECT_EQ(readFile(first.path), "first");
    ASSERT_EQ(vk::replaceWithTemporary(first.path, target), std::nullopt);
    ASSERT_EQ(vk::replaceWithTemporary(second.path, target), std::nullopt);
    EXPECT_EQ(readFile(target), "second");
    // Replacing uses up the temporary file, so nothing is left beside the target.
    EXPECT_TRUE(vk::temporariesOf(target).empty());
    // The finished file must be readable by other users too, not just by its owner.
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::others_read, fs::perms::others_read);
}

TEST_F(PersistSafeFile, OneHolderOfALockAtATimeAndItGoesWithItsHolder) {
    // The test does not create "sub", so taking the lock has to create the folder.
    const fs::path lockFile = folder_ / "sub" / "records.lock";
    // Held through a pointer so that the test can destroy the holder while the second lock object
    // still lives.
    auto first = std::make_unique<vk::FileLock>(lockFile);
    EXPECT_EQ(first->state(), vk::FileLock::State::Held);
    vk::FileLock second(lockFile);
    // Both objects are in one process, so the lock must also keep out a second holder in the same
    // process.
    EXPECT_EQ(second.state(), vk::FileLock::State::Taken);
    EXPECT_NE(second.problem().find("held by another process"), std::string::npos);
    first.reset();
    // The second object still exists, but it never got the lock and so does not stand in the way
    // of this one.
    EXPECT_EQ(vk::FileLock(lockFile).state(), vk::FileLock::State::Held);
}

// Runs the same steps on the store in memory and the one on disk, so code written against
// Preferences can use either.
TEST_F(PersistPreferences, BothBackEndsKeepTextsByKey) {
    std::unique_ptr<vk::Preferences> stores[] = {std::make_unique<vk::MemoryPreferences>(),
                                                 std::make_unique<vk::FilePreferences>(folder_)};
    for (auto& store : stores) {
        vk::Preferences& p = *store;
        EXPECT_EQ(p.getString("playerData"), "");
        // getString gives an empty text both for a missing key and for a stored empty one; only
        // hasKey tells them apart.
        EXPECT_FALSE(p.hasKey("playerData"));
        p.setString("playerData", "one");
        p.setString("playerData", "two");
        p.setString("empty", "");
        EXPECT_EQ(p.getString("playerData"), "two");
        EXPECT_TRUE(p.hasKey("empty"));
        p.deleteKey("playerData");
        // Deleting a key that does not exist changes nothing and is no error.
        p.deleteKey("never written");
        EXPECT_FALSE(p.hasKey("playerData"));
        EXPECT_EQ(p.getString("playerData"), "");
        EXPECT_EQ(p.save(), std::nullopt);
    }
}

TEST_F(PersistPreferences, ASecondStoreReadsWhatTheFirstSaved) {
    // Neither level exists yet; saving has to create both. Opening a store where there is no file
    // is not a problem either.
    const fs::path nested = folder_ / "data" / "vornik";
    // The stored value is JSON text itself, so its quotes and backslashes are escaped once more in
    // the file and must come back exactly.
    const std::string record = "{\"volume\":0.8,\"name\":\"a \\\"b\\\"\\n\xC3\xA9\"}";
    {
        // The block ends this store before the second opens, so what the second reads can only
        // come from the file.
        vk::FilePreferences first(nested);
        EXPECT_EQ(first.openProblem(), std::nullopt);
        first.setString("playerData", record);
        first.setString("empty", "");
        first.setString("gone", "soon");
        ASSERT_EQ(first.save(), std::nullopt);
        // The key was already saved, so this checks that a deletion reaches the file and not just
        // the store's memory.
        first.deleteKey("gone");
        ASSERT_EQ(first.save(), std::nullopt);
    }
    vk::FilePreferences second(nested);
    EXPECT_EQ(second.openProblem(), std::nullopt);
    EXPECT_EQ(second.getString("playerData"), record);
    EXPECT_TRUE(second.hasKey("empty"));
    EXPECT_FALSE(second.hasKey("gone"));
    EXPECT_TRUE(vk::temporariesOf(second.file()).empty());
}

TEST_F(PersistPreferences, ASaveNeverWritesIntoTheStoredFile) {
    vk::FilePreferences store(folder_);
    store.setString("playerData", "old");
    ASSERT_EQ(store.save(), std::nullopt);
    const std::string oldText = readFile(store.file());
    const fs::path keep = folder_ / "keep";
    fs::create_hard_link(store.file(), keep);  // sees the old file's bytes, whatever its name

    store.setString("playerData", "new");
    ASSERT_EQ(store.save(), std::nullopt);
    // A hard link shares the bytes of the old file. Writing in place would change them under both
    // names; putting a new file in its place leaves the linked one as it was.
    EXPECT_EQ(readFile(keep), oldText);
    EXPECT_EQ(vk::FilePreferences(folder_).getString("playerData"), "new");
}

// Plays out a save that stops at three points by doing its steps by hand. The rename is the moment
// that counts: before it the old record is read, after it the new one.
TEST_F(PersistPreferences, AnInterruptedSaveLeavesTheLastGoodRecord) {
    struct Crash {
        const char* what;
        // What the temporary file holds at the moment of the crash, cut short in the first case.
        std::string temporaryText;
        bool renamed;
        const char* expected;
    };
    const Crash crashes[] = {
        {"while writing the temporary file", R"({"playerData":"ne)", false, "old"},
        {"after writing it, before the rename", R"({"playerData":"new"})", false, "old"},
        {"after the rename", R"({"playerData":"new"})", true, "new"},
    };
    for (const auto& crash : crashes) {
        SCOPED_TRACE(crash.what);
        // The position in the array names the folder, so no case sees another's leftovers. The
        // loop variable must stay a reference, or the subtraction would not give an index.
        const fs::path folder = folder_ / std::to_string(&crash - crashes);
        vk::FilePreferences before(folder);
        before.setString("playerData", "old");
        ASSERT_EQ(before.save(), std::nullopt);

        // The process dies part way through the next save: this is what it leaves behind.
        const vk::TemporaryFile temporary = vk::writeTemporary(before.file(), crash.temporaryText);
        ASSERT_EQ(temporary.problem, std::nullopt);
        if (crash.renamed) {
            ASSERT_EQ(vk::replaceWithTemporary(temporary.path, before.file()), std::nullopt);
        }

        // Opening must pass over a leftover temporary file without reporting it. In the second
        // case its text is complete, yet "old" still counts because the rename never happened.
        vk::FilePreferences after(folder);
        EXPECT_EQ(after.openProblem(), std::nullopt);
        EXPECT_EQ(after.getString("playerData"), crash.expected);
        // A leftover must not get in the way of the next save either.
        after.setString("playerData", "later");
        ASSERT_EQ(after.save(), std::nullopt);
        EXPECT_EQ(vk::FilePreferences(folder).getString("playerData"), "later");
    }
}

// A file that cannot be understood is renamed, not deleted, and the store starts empty. An empty
// file counts as corrupt, unlike a missing one. The last case gives its length explicitly because
// the text contains zero bytes, which would otherwise end it early.
TEST_F(PersistPreferences, ACorruptFileIsMovedAsideAndReported) {
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"truncated", R"({"playerData":"{\"volume\")"},
        {"not an object", R"(["playerData"])"},
        {"a value that is not a text", R"({"playerData":{"volume":0.8}})"},
        {"not text at all", std::string("\x89PNG\r\n\x1a\n\0\0", 10)},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        const fs::path folder = folder_ / what;
        fs::create_directories(folder);
        const fs::path file = folder / vk::FilePreferences::kDefaultFileName;
        writeFile(file, text);

        vk::FilePreferences store(folder);
        ASSERT_TRUE(store.openProblem());
        // The message names the file that was bad and, as checked below, where it went, so a
        // person can find the data again.
        EXPECT_NE(store.openProblem()->find(file.string()), std::string::npos) << *store.openProblem();
        EXPECT_FALSE(store.hasKey("playerData"));
        EXPECT_FALSE(fs::exists(file));
        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(folder)) aside.push_back(entry.path());
        // Exactly one entry shows that the file was moved and not copied. The check must stop the
        // test on failure, since the next lines use the first entry.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_NE(store.openProblem()->find(aside[0].string()), std::string::npos) << *store.openProblem();
        // The bytes are kept exactly as found, so the record might still be recovered by hand.
        EXPECT_EQ(readFile(aside[0]), text);

        // The store stays usable after the problem, and a normal save writes a good file under the
        // usual name.
        store.setString("playerData", "fresh");
        ASSERT_EQ(store.save(), std::nullopt);
        EXPECT_EQ(vk::FilePreferences(folder).getString("playerData"), "fresh");
    }
}

TEST_F(PersistPreferences, AnUnreadableFileIsMovedAsideWithoutReplacingAnEarlierOne) {
    const fs::path file = folder_ / vk::FilePreferences::kDefaultFileName;
    writeFile(file, "first");
    // Opening is enough to move the bad file aside, so this unnamed store frees the name for the
    // folder created next.
    EXPECT_TRUE(vk::FilePreferences(folder_).openProblem());
    fs::create_directory(file);  // a folder where the file should be: reading it fails
    const vk::FilePreferences store(folder_);
    ASSERT_TRUE(store.openProblem());
    EXPECT_FALSE(fs::exists(file));
    const auto aside = entriesWith(".corrupt-");
    // The second item moved aside gets a name of its own, so the first one survives.
    ASSERT_EQ(aside.size(), 2u);
    // Directory listings come in no particular order, so the file is picked out by not being a
    // folder.
    EXPECT_EQ(fs::is_directory(aside[0]) ? readFile(aside[1]) : readFile(aside[0]), "first");
}

// The store's folder path is a regular file, so nothing can be created inside it. Opening and
// setting still work, and the failure comes back from save as a message naming the path.
TEST_F(PersistPreferences, ASaveThatCannotWriteIsReported) {
    const fs::path notAFolder = folder_ / "file";
    writeFile(notAFolder, "x");
    vk::FilePreferences store(notAFolder);
    store.setString("playerData", "x");
    const vk::FileProblem problem = store.save();
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find(notAFolder.string()), std::string::npos) << *problem;
    // The file that was in the way must not be overwritten or removed by the attempt.
    EXPECT_EQ(readFile(notAFolder), "x");
}

// XDG_DATA_HOME counts only when it holds an absolute path; unset, empty or relative, it gives way
// to .local/share under HOME. With neither variable the result is an empty path, which callers
// must be ready for.
TEST(PersistUserDataFolder, FollowsTheDataHomeVariable) {
    struct Case {
        const char* dataHome;  // nullptr: unset
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/home", "/home/ann", "/data/home/vornik"},
        {nullptr, "/home/ann", "/home/ann/.local/share/vornik"},
        {"", "/home/ann", "/home/ann/.local/share/vornik"},
        {"relative/path", "/home/ann", "/home/ann/.local/share/vornik"},
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dataHome ? c.dataHome : "(unset)");
        // The last argument replaces a value already in the environment. Setting an empty text is
        // not the same as unsetting, so the two are separate cases.
        if (c.dataHome) ::setenv("XDG_DATA_HOME", c.dataHome, 1);
        else ::unsetenv("XDG_DATA_HOME");
        if (c.home) ::setenv("HOME", c.home, 1);
        else ::unsetenv("HOME");
        EXPECT_EQ(vk::userDataFolder(), fs::path(c.expected));
    }
}

}  // namespace
