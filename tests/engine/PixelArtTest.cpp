// The text pixel-art format: what a good sheet turns into, how each fault is reported, and that
// every sheet in the content folder parses.
#include <gtest/gtest.h>

#include "support/Content.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/render/PixelArt.h"

namespace {

namespace fs = std::filesystem;

// Covers the format's main features in one text: comments, six- and eight-digit colours,
// transparent dots, a sheet pivot and a frame with its own. The second frame's pivot 3 2 equals
// the frame's full size, so the far edges count as inside.
constexpr const char* kTwoFrames =
    "# two frames of 3x2\n"
    "size 3 2\n"
    "pivot 1 0\n"
    "palette\n"
    "  a #102030 a comment after the colour\n"
    "  b #40506080\n"
    "end\n"
    "\n"
    "frame first\n"
    "ab.\n"
    "..a\n"
    "frame second pivot 3 2\n"
    "bbb\n"
    "aaa\n";

/// A lookup holding palette files in memory.
vk::PaletteLookup memoryPalettes(std::map<std::string, std::string> files) {
    // The map is moved into the lambda, so the lookup owns its texts and stays valid after this
    // function returns.
    return [files = std::move(files)](std::string_view name) -> std::optional<vk::PaletteSource> {
        // The string copy is needed because a std::map with the default comparison cannot be
        // searched by string_view.
        auto it = files.find(std::string(name));
        if (it == files.end()) return std::nullopt;
        // The second value is the file name that errors inside the palette carry; the last entry
        // of the fault table expects "palettes/broken.pal" from here.
        return vk::PaletteSource{it->second, "palettes/" + it->first + ".pal"};
    };
}

// Parses under one fixed path, which supplies both the sheet's name, "test_sheet", and the file
// named in errors. Of the two shared palettes, "base" is valid and "broken" has a colour that is
// too short on its second line.
vk::ParseResult parse(const std::string& text) {
    return vk::parsePixelSheet(text, "sprites/test_sheet.px",
                               memoryPalettes({{"base", "k #000000\nw #ffffff\n"},
                                               {"broken", "k #000000\nq #12\n"}}));
}

TEST(PixelArt, GoodSheetGivesPixelsPivotsAndNamedFrames) {
    vk::ParseResult result = parse(kTwoFrames);
    ASSERT_TRUE(result.ok()) << result.error.describe();
    // Refers into the result, as do the frames taken from it below, so the result has to stay
    // alive for the whole test.
    const vk::PixelSheet& sheet = *result.sheet;
    EXPECT_EQ(sheet.name, "test_sheet");
    ASSERT_EQ(sheet.frames.size(), 2u);

    const vk::PixelFrame& first = sheet.frames[0];
    EXPECT_EQ(first.name, "first");
    EXPECT_EQ(first.image.width, 3);
    EXPECT_EQ(first.image.height, 2);
    // Pixels run row by row from the top line of the text, as 0xRRGGBBAA. "ab." gives 0x102030ff,
    // 0x40506080, 0: a six-digit colour gets alpha ff, an eight-digit one keeps its own, and a dot
    // is 0.
    EXPECT_EQ(first.image.rgba,
              (std::vector<std::uint32_t>{0x102030ff, 0x40506080, 0, 0, 0, 0x102030ff}));
    EXPECT_EQ(first.pivotX, 1);
    EXPECT_EQ(first.pivotY, 0);

    const vk::PixelFrame& second = sheet.frames[1];
    EXPECT_EQ(second.pivotX, 3);  // its own pivot overrides the sheet's
    EXPECT_EQ(second.pivotY, 2);
    // Column first, then row, both from 0: this is the last character of "aaa", the lower row.
    EXPECT_EQ(second.image.at(2, 1), 0x102030ffu);

    // An empty name stands for the first frame, and an unknown one gives null rather than a
    // fallback.
    EXPECT_EQ(sheet.frame(""), &first);
    EXPECT_EQ(sheet.frame("second"), &second);
    EXPECT_EQ(sheet.frame("third"), nullptr);
}

// Each line ends in \r\n. If the \r were kept, the row "kw" would count as 3 characters against a
// width of 2 and fail.
TEST(PixelArt, SharedPaletteAndWindowsLineEnds) {
    vk::ParseResult result = parse("size 2 1\r\npivot 1 0\r\ninclude-palette base\r\n"
                                   "frame only\r\nkw\r\n");
    ASSERT_TRUE(result.ok()) << result.error.describe();
    // Opaque black is 0x000000ff, written here as 0xff.
    EXPECT_EQ(result.sheet->frames[0].image.rgba, (std::vector<std::uint32_t>{0xff, 0xffffffff}));
}

// A reference without a slash leaves the frame name empty, which a sheet's frame lookup answers
// with its first frame.
TEST(PixelArt, FrameReferencesSplitAtTheFirstSlash) {
    EXPECT_EQ(vk::splitFrameRef("player").sheet, "player");
    EXPECT_EQ(vk::splitFrameRef("player").frame, "");
    EXPECT_EQ(vk::splitFrameRef("player/walk3").sheet, "player");
    EXPECT_EQ(vk::splitFrameRef("player/walk3").frame, "walk3");
}

struct BadSheet {
    // Also turned into the test's name by the generator at the end of the table, so two entries
    // must not become equal once their punctuation is replaced.
    const char* what;
    // A std::string rather than a literal, because many entries are put together from kHead and a
    // tail.
    std::string text;
    std::string file;  ///< the file the error must name
    // Counted from 1, and in the file named above, which may be a palette rather than the sheet.
    int line;
    const char* message;  ///< a part the message must hold
};

/// Names a failing case by what it tries, not by its bytes.
void PrintTo(const BadSheet& bad, std::ostream* out) { *out << bad.what; }

const std::string kHead = "size 2 2\npivot 1 0\npalette\n  a #102030\nend\n";  // lines 1-5

class PixelArtFaults : public testing::TestWithParam<BadSheet> {};

// Checks file, line and message separately, so one run shows each part that is wrong. The message
// is searched for a fragment, which lets its remaining wording change without touching the table.
TEST_P(PixelArtFaults, AreReportedWithFileLineAndWhatWasExpected) {
    const BadSheet& bad = GetParam();
    vk::ParseResult result = parse(bad.text);
    ASSERT_FALSE(result.ok()) << bad.what;
    EXPECT_EQ(result.error.file, bad.file) << bad.what;
    EXPECT_EQ(result.error.line, bad.line) << bad.what << ": " << result.error.describe();
    EXPECT_NE(result.error.message.find(bad.message), std::string::npos)
        << bad.what << ": " << result.error.describe();
}

// Must equal the path that parse() passes on, or the entries that expect it would fail on the file
// name.
const std::string kSheet = "sprites/test_sheet.px";

INSTANTIATE_TEST_SUITE_P(
    Table, PixelArtFaults,
    testing::Values(
        BadSheet{"empty file", "", kSheet, 1, "expected a size line"},
        BadSheet{"missing size", "pivot 0 0\n", kSheet, 1, "expected a size line before the pivot"},
        BadSheet{"frame before size", "palette\nend\nframe a\n", kSheet, 3,
                 "expected a size line before the first frame"},
        BadSheet{"missing pivot", "size 1 1\nframe a\n.\n", kSheet, 2, "expected a pivot line"},
        BadSheet{"no frames", "size 1 1\npivot 0 0\n", kSheet, 3, "at least one frame"},
        BadSheet{"row too short", kHead + "frame a\naa\na\n", kSheet, 8,
                 "row 2 of frame \"a\" is 1 characters wide, expected 2"},
        BadSheet{"row with a trailing space", kHead + "frame a\naa \naa\n", kSheet, 7,
                 "is 3 characters wide"},
        BadSheet{"unknown palette character", kHead + "frame a\naa\naq\n", kSheet, 8,
                 "unknown palette character 'q' at column 2"},
        BadSheet{"tab in a row", kHead + "frame a\na\t\naa\n", kSheet, 7, "(tab)"},
        BadSheet{"non-ASCII byte", kHead + "frame a\na\xc3\naa\n", kSheet, 7, "byte 0xC3"},
        BadSheet{"file ends inside a frame", kHead + "frame a\naa\n", kSheet, 8,
                 "ends after 1 rows, expected 2"},
        BadSheet{"duplicate frame", kHead + "frame a\naa\naa\nframe a\naa\naa\n", kSheet, 9,
                 "frame \"a\" is already defined on line 6"},
        BadSheet{"frame name with a slash", kHead + "frame a/b\naa\naa\n", kSheet, 6,
                 "may hold only letters"},
        BadSheet{"frame without a name", kHead + "frame\n", kSheet, 6, "expected frame NAME"},
        BadSheet{"pivot outside the frame", "size 4 4\npivot 5 0\n", kSheet, 2,
                 "pivot 5 0 lies outside the 4x4 frame"},
        BadSheet{"negative pivot", "size 4 4\npivot 0 -1\n", kSheet, 2, "lies outside"},
        BadSheet{"frame pivot outside", kHead + "frame a pivot 1 3\naa\naa\n", kSheet, 6,
                 "lies outside"},
        BadSheet{"pivot not a number", "size 4 4\npivot 1 x\n", kSheet, 2, "expected pivot X Y"},
        BadSheet{"size not a number", "size 4\n", kSheet, 1, "expected size W H"},
        BadSheet{"zero size", "size 0 4\n", kSheet, 1, "between 1 and 1024"},
        BadSheet{"huge size", "size 4 100000\n", kSheet, 1, "between 1 and 1024"},
        BadSheet{"size twice", "size 1 1\nsize 1 1\n", kSheet, 2, "size is given twice"},
        BadSheet{"scale", "size 1 1\nscale 2\n", kSheet, 2, "scale is not allowed"},
        BadSheet{"unknown line", "size 1 1\ncolour a #000000\n", kSheet, 2,
                 "expected size, pivot, include-palette, palette or frame"},
        BadSheet{"header after frames", kHead + "frame a\naa\naa\npivot 0 0\n", kSheet, 9,
                 "must come before the first frame"},
        BadSheet{"palette without end", "size 1 1\npalette\n  a #000000\n", kSheet, 4,
                 "palette block opened on line 2 has no closing end"},
        BadSheet{"bad colour", "size 1 1\npalette\n  a #12345\nend\n", kSheet, 3,
                 "expected a colour #RRGGBB or #RRGGBBAA for 'a'"},
        BadSheet{"two-character key", "size 1 1\npalette\n  ab #123456\nend\n", kSheet, 3,
                 "single character"},
        BadSheet{"transparent redefined", "size 1 1\npalette\n  . #123456\nend\n", kSheet, 3,
                 "'.' is always transparent"},
        BadSheet{"duplicate palette key", "size 1 1\npalette\n  a #000000\n  a #ffffff\nend\n",
                 kSheet, 4, "'a' is already defined by line 3"},
        BadSheet{"local key clashes with a shared one",
                 "size 1 1\ninclude-palette base\npalette\n  w #ff0000\nend\n", kSheet, 4,
                 "'w' is already defined by palette \"base\""},
        BadSheet{"unknown shared palette", "size 1 1\ninclude-palette nowhere\n", kSheet, 2,
                 "unknown palette \"nowhere\""},
        BadSheet{"fault inside a shared palette", "size 1 1\ninclude-palette broken\n",
                 "palettes/broken.pal", 2, "expected a colour"}),
    [](const testing::TestParamInfo<BadSheet>& param) {
        // Test names may not hold spaces or punctuation, so "row too short" becomes
        // "row_too_short".
        std::string name;
        for (const char* c = param.param.what; *c; ++c) {
            // The cast is needed because isalnum is undefined for negative values, which a plain
            // char can have.
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        }
        return name;
    });

TEST(PixelArt, IncludeWithoutALookupIsAnErrorNotACrash) {
    // The lookup argument is left out, so the parser has nothing to ask for "base" and must report
    // the include line itself.
    vk::ParseResult result = vk::parsePixelSheet("size 1 1\ninclude-palette base\n", "x.px");
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error.line, 2);
    // Searching backwards from position 0 can match only at the start, which makes this a test for
    // the prefix.
    EXPECT_EQ(result.error.describe().rfind("x.px:2: ", 0), 0u) << result.error.describe();
}

// Damaged copies of a good sheet: every one must either parse or fail with a placed message.
TEST(PixelArt, DamagedSheetsNeverCrashAndAlwaysSayWhere) {
    // The third frame has no pivot of its own, so edits can also hit a frame that relies on the
    // sheet's pivot.
    const std::string good = std::string(kTwoFrames) + "frame third\n.a.\nb.b\n";
    // Mostly characters the format itself uses, so that many edits give nearly valid text, plus a
    // tab, a control character and a byte outside ASCII.
    const std::string alphabet = "ab.#\n\r \t0123456789-end framepivotsize\x01\xff";
    // With a fixed seed each run damages the sheets in the same way, so a failure can be repeated.
    // The standard defines this generator's output, and plain remainders avoid the distributions,
    // whose results differ between libraries.
    std::mt19937 random(20240611);
    for (int round = 0; round < 3000; ++round) {
        std::string text = good;
        // Between one and six edits for each copy.
        int edits = 1 + static_cast<int>(random() % 6);
        // Erasing can use up the whole text, and the remainder by its size would then divide by
        // zero.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            std::size_t at = random() % text.size();
            switch (random() % 3) {
                case 0: text[at] = alphabet[random() % alphabet.size()]; break;
                // Removes up to 8 characters. Near the end erase takes just what is left, so the
                // length needs no check.
                case 1: text.erase(at, 1 + random() % 8); break;
                default: text.insert(at, 1, alphabet[random() % alphabet.size()]); break;
            }
        }
        vk::ParseResult result = parse(text);
        if (result.ok()) {
            for (const vk::PixelFrame& frame : result.sheet->frames) {
                // Damage may still leave a valid sheet. Each of its frames must then hold exactly
                // width times height pixels, or reading it by coordinates could run past the data.
                ASSERT_EQ(frame.image.rgba.size(),
                          static_cast<std::size_t>(frame.image.width * frame.image.height));
            }
            continue;
        }
        const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 2;
        // The damaged text is printed with the failure, and the assertion ends the test there, so
        // the first bad copy is the one shown.
        ASSERT_FALSE(result.error.message.empty()) << text;
        ASSERT_GE(result.error.line, 1) << text;
        ASSERT_LE(result.error.line, lines) << text;
    }
}

// ---------------------------------------------------------------- the game's own sheets

fs::path spritesFolder() {
    fs::path content = vktest::sourceContentFolder();
    // An empty result is passed on as empty. Appending "sprites" to it would give a relative path
    // and send the tests to the working directory instead of their check for a missing setting.
    return content.empty() ? fs::path() : content / "sprites";
}

// Compares against ASCII ranges, so the result does not depend on the locale. "door_wc" passes;
// "Door", "_cat" and an empty name do not.
bool isLowerSnakeCase(const std::string& name) {
    if (name.empty() || name.front() == '_' || name.back() == '_') return false;
    for (char c : name) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    }
    return true;
}

TEST(PixelArtContent, EverySheetParses) {
    const fs::path folder = spritesFolder();
    ASSERT_FALSE(folder.empty()) << "VORNIK_CONTENT is not set";
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    int sheets = 0;
    // Looks only at the folder itself, not below it, which is why the palettes have a loop of
    // their own.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".px") continue;
        ++sheets;
        const std::string name = entry.path().stem().string();
        EXPECT_TRUE(isLowerSnakeCase(name)) << name << ".px: sheet names are lower_snake_case";
        vk::ParseResult result = vk::loadPixelSheet(entry.path());
        EXPECT_TRUE(result.ok()) << result.error.describe();
    }
    // Without this count a folder with no sheets would pass, since the loop would have nothing to
    // check.
    EXPECT_GT(sheets, 0) << "no .px sheets in " << folder;
    // Each palette is parsed on its own, so a fault is found even in one that no sheet includes.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder / "palettes")) {
        if (entry.path().extension() != ".pal") continue;
        std::ifstream in(entry.path());
        // The inner parentheses keep this from being read as a function declaration. The stream
        // buffer iterators copy the text with its spaces and line breaks, which formatted reading
        // would skip.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        vk::PaletteResult palette = vk::parsePalette(text, entry.path().filename().string());
        EXPECT_TRUE(palette.ok()) << palette.error.describe();
    }
}

// Frames the game asks for by name; renaming one in a sheet must fail here, not at run time.
TEST(PixelArtContent, SheetsHoldTheFramesTheGameNames) {
    const fs::path folder = spritesFolder();
    ASSERT_FALSE(folder.empty()) << "VORNIK_CONTENT is not set";
    // Sheet name without its extension, then the frames that must be in it. A sheet may hold more
    // frames than are listed.
    std::map<std::string, std::vector<std::string>> wanted = {
        {"player", {"idle0", "idle1", "walk0", "walk1", "walk2", "walk3", "walk4", "walk5", "run0",
                    "run1", "run2", "run3", "run4", "run5", "dead"}},
        {"door", {"closed", "ajar", "open"}},
        {"door_wc", {"closed", "ajar", "open"}},
        {"door_number", {"n1", "n2", "n3", "n4"}},
        {"elevator", {"closed", "open"}},
        {"ceiling_lamp", {"on", "off"}},
        {"guard", {"read0", "read1"}},
        {"cat", {"sit0", "sit1", "cushion_empty"}},
        {"prompt", {"bob0", "bob1"}},
    };
    // Adds f1 to f13 for the floorplate sheet, one frame for each floor.
    for (int floor = 1; floor <= 13; ++floor) {
        wanted["floorplate"].push_back("f" + std::to_string(floor));
    }
    for (const auto& [sheetName, frames] : wanted) {
        vk::ParseResult result = vk::loadPixelSheet(folder / (sheetName + ".px"));
        // A sheet that does not load ends the test, as its frames cannot be looked up. A missing
        // frame is only recorded, so one run lists all the missing names of the sheets that load.
        ASSERT_TRUE(result.ok()) << result.error.describe();
        for (const std::string& frame : frames) {
            EXPECT_NE(result.sheet->frame(frame), nullptr) << sheetName << "/" << frame;
        }
    }
    vk::ParseResult player = vk::loadPixelSheet(folder / "player.px");
    ASSERT_TRUE(player.ok());
    // Goes through whatever frames the sheet has, not just the listed names, so a newly added one
    // is held to the same rule. A single frame with another pivot height would make the figure
    // jump up or down as the animation plays.
    for (const vk::PixelFrame& frame : player.sheet->frames) {
        EXPECT_EQ(frame.pivotY, 0) << "player/" << frame.name << " must stand on its pivot";
    }
}

}  // namespace
