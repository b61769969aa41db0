/*
 * Reads pixel-art sheets and palettes from text into RGBA frames, stopping at the first fault.
 * loadPixelSheet() reads the file and parsePixelSheet() runs a SheetParser over it, whose run()
 * hands each directive line to header() and on to a reader for that directive. Each reader moves
 * cursor_ past the lines it has used. Size, pivot and palette must come before the first frame,
 * because rows are measured and coloured as they are read. Faults travel as values: fail() fills
 * error_ and returns false up to run(). Lines and words are views into the text, which must
 * outlive the parse.
 */
#include "engine/render/PixelArt.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>

namespace vk {
namespace {

constexpr std::uint32_t kTransparent = 0x00000000;

/// Lines of a text with their '\r' stripped; 1-based numbering is done by the callers.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // Includes the end position, so a final newline yields one empty line, which is dropped after
    // the loop: "a\nb\n" gives two lines, and an empty text none.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

bool isSpace(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

/// Splits at runs of spaces and tabs.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isSpace(s[i])) ++i;
        std::size_t j = i;
        while (j < s.size() && !isSpace(s[j])) ++j;
        // Blanks at the end leave j equal to i and add no empty word.
        if (j > i) out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// Used between directives and inside palettes. Frame rows don't go through it, so there a blank
// line or a '#' counts as pixels.
bool isSkippable(std::string_view line) {
    std::string_view t = trim(line);
    return t.empty() || t.front() == '#';
}

std::optional<int> toInt(std::string_view s) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole word must be a number: "12px" stops early and fails, as does a value too large for
    // int.
    if (ec != std::errc{} || ptr != s.data() + s.size()) return std::nullopt;
    return value;
}

/// A character as it should appear in a message: 'x', or a hex escape for unprintable bytes.
std::string showChar(char c) {
    // Where char is signed, bytes from 0x80 up would be negative and break the shift; this way
    // 0xE9 shows as "byte 0xE9".
    auto u = static_cast<unsigned char>(c);
    if (u >= 0x21 && u < 0x7f) return std::string("'") + c + "'";
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "byte 0x";
    out += kHex[u >> 4];
    out += kHex[u & 15];
    if (c == ' ') out += " (space)";
    if (c == '\t') out += " (tab)";
    return out;
}

// Packs the colour as RRGGBBAA: "#ff8000" gives 0xff8000ff, opaque, while nine characters bring
// their own alpha.
std::optional<std::uint32_t> parseColour(std::string_view s) {
    if (s.size() != 7 && s.size() != 9) return std::nullopt;
    if (s.front() != '#') return std::nullopt;
    std::uint32_t value = 0;
    for (char c : s.substr(1)) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) return std::nullopt;
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    return s.size() == 7 ? (value << 8) | 0xffu : value;
}

bool isFrameNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '_' || c == '-';
}

// Palette names are held to the same rule before they become part of a path.
bool isValidFrameName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        if (!isFrameNameChar(c)) return false;
    }
    return true;
}

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

/// Reads one `CHAR #RRGGBB[AA] [label]` entry into a palette; returns an error message or "".
using Origins = std::array<std::string, 128>;  ///< where each palette character came from

// Changes the palette and origins only when the entry is good. Words after the colour are ignored,
// which leaves room for a label.
std::string readPaletteEntry(std::string_view line, Palette& palette, Origins& origins,
                             std::string_view origin) {
    std::vector<std::string_view> w = words(line);
    if (w.size() < 2) return "expected a palette entry: CHAR #RRGGBB or CHAR #RRGGBBAA";
    // Size counts bytes, so a letter that takes two in UTF-8 is refused here.
    if (w[0].size() != 1) {
        return "palette key " + inQuotes(w[0]) + " must be a single character";
    }
    char c = w[0][0];
    if (c == '.') return "'.' is always transparent and cannot be redefined";
    auto code = static_cast<unsigned char>(c);
    // This range also keeps the index into the 128 origins within bounds.
    if (code < 0x21 || code >= 0x7f) return "palette key must be printable ASCII";
    std::optional<std::uint32_t> colour = parseColour(w[1]);
    if (!colour) return "expected a colour #RRGGBB or #RRGGBBAA for " + showChar(c) +
                        ", found " + inQuotes(w[1]);
    // define() refuses a taken character, so the origin still names the first definition.
    if (!palette.define(c, *colour)) {
        auto slot = static_cast<unsigned char>(c);
        return "palette character " + showChar(c) + " is already defined" +
               (origins[slot].empty() ? std::string() : " by " + origins[slot]);
    }
    // Remembered so that a later duplicate can say where the character was first defined.
    origins[static_cast<unsigned char>(c)] = std::string(origin);
    return {};
}

/// Reads a sheet line by line; the first fault stops it.
class SheetParser {
public:
    SheetParser(std::string_view text, std::string_view fileName, const PaletteLookup& palettes)
        : lines_(splitLines(text)), file_(fileName), palettes_(palettes) {}

    ParseResult run();

private:
    bool header(std::string_view line);
    bool sizeLine(const std::vector<std::string_view>& w);
    bool pivotLine(const std::vector<std::string_view>& w);
    bool includeLine(const std::vector<std::string_view>& w);
    bool paletteBlock();
    bool frameBlock(const std::vector<std::string_view>& w);
    bool readPivot(const std::vector<std::string_view>& w, std::size_t at, int& x, int& y);
    bool readRow(std::string_view row, int rowIndex, PixelFrame& frame);
    bool fail(std::string message, int line = -1);
    std::string sheetName() const;

    std::vector<std::string_view> lines_;
    std::string_view file_;
    const PaletteLookup& palettes_;
    std::size_t cursor_ = 0;  ///< index of the line being read
    // Each pair is set together, so testing width_ or pivotX_ alone tells whether that line has
    // been read.
    std::optional<int> width_, height_, pivotX_, pivotY_;
    Palette palette_;
    Origins origins_;
    // Line numbers of the frames, at the same index as in sheet_.frames, for the message about a
    // repeated name.
    std::vector<int> frameLines_;
    PixelSheet sheet_;
    ParseError error_;
};

// Returns false so that a reader can report and leave in one statement. Without a line it takes
// the one at cursor_, so readers must report before moving on.
bool SheetParser::fail(std::string message, int line) {
    error_.file = std::string(file_);
    // cursor_ counts from 0 and messages from 1.
    error_.line = line >= 0 ? line : static_cast<int>(cursor_) + 1;
    error_.message = std::move(message);
    return false;
}

std::string SheetParser::sheetName() const {
    return std::filesystem::path(std::string(file_)).stem().string();
}

ParseResult SheetParser::run() {
    sheet_.name = sheetName();
    while (cursor_ < lines_.size()) {
        std::string_view line = lines_[cursor_];
        if (isSkippable(line)) {
            ++cursor_;
            continue;
        }
        // On success header() has moved cursor_ on; a reader that didn't would make this loop run
        // forever.
        if (!header(line)) return {std::nullopt, error_};
    }
    if (sheet_.frames.empty()) {
        // Reported one line past the end, where the text is missing; the message depends on how
        // far the sheet got.
        fail(width_ ? "expected at least one frame block: frame NAME"
                    : "expected a size line: size W H", static_cast<int>(lines_.size()) + 1);
        return {std::nullopt, error_};
    }
    return {std::move(sheet_), {}};
}

bool SheetParser::header(std::string_view line) {
    std::vector<std::string_view> w = words(line);
    // There is at least one word, as run() skips blank lines.
    const std::string_view key = w[0];
    bool framesStarted = !sheet_.frames.empty();
    if (key == "frame") return frameBlock(w);
    if (key == "scale") {
        return fail("scale is not allowed: art is always " + std::to_string(kPixelsPerUnit) +
                    " pixels per world unit");
    }
    bool known = key == "size" || key == "pivot" || key == "include-palette" || key == "palette";
    if (!known) {
        return fail("expected size, pivot, include-palette, palette or frame, found " +
                    inQuotes(key));
    }
    // Frames already read were built with the earlier settings, so a change here would apply to
    // only some of them.
    if (framesStarted) return fail(inQuotes(key) + " must come before the first frame");
    if (key == "size") return sizeLine(w);
    if (key == "pivot") return pivotLine(w);
    if (key == "include-palette") return includeLine(w);
    return paletteBlock();
}

bool SheetParser::sizeLine(const std::vector<std::string_view>& w) {
    if (width_) return fail("size is given twice");
    std::optional<int> width = w.size() == 3 ? toInt(w[1]) : std::nullopt;
    std::optional<int> height = w.size() == 3 ? toInt(w[2]) : std::nullopt;
    if (!width || !height) return fail("expected size W H with two whole numbers");
    // Checked before the values are stored, so later code can rely on a size of at least 1x1.
    if (*width < 1 || *height < 1 || *width > kMaxFrameSide || *height > kMaxFrameSide) {
        return fail("size must be between 1 and " + std::to_string(kMaxFrameSide) +
                    " pixels on each side");
    }
    width_ = width;
    height_ = height;
    ++cursor_;
    return true;
}

// `at` is the index of X among the words: 1 in "pivot X Y", 3 in "frame NAME pivot X Y". Y must be
// the last word, and x and y are written only on success.
bool SheetParser::readPivot(const std::vector<std::string_view>& w, std::size_t at, int& x,
                            int& y) {
    if (!width_) return fail("expected a size line before the pivot");
    std::optional<int> px = w.size() == at + 2 ? toInt(w[at]) : std::nullopt;
    std::optional<int> py = w.size() == at + 2 ? toInt(w[at + 1]) : std::nullopt;
    if (!px || !py) return fail("expected pivot X Y with two whole numbers");
    // The far edges are allowed: in a 16x16 frame a pivot of 16 16 lies on the corner, not on a
    // pixel.
    if (*px < 0 || *py < 0 || *px > *width_ || *py > *height_) {
        return fail("pivot " + std::to_string(*px) + " " + std::to_string(*py) +
                    " lies outside the " + std::to_string(*width_) + "x" +
                    std::to_string(*height_) + " frame");
    }
    x = *px;
    y = *py;
    return true;
}

bool SheetParser::pivotLine(const std::vector<std::string_view>& w) {
    if (pivotX_) return fail("pivot is given twice");
    int x = 0;
    int y = 0;
    if (!readPivot(w, 1, x, y)) return false;
    pivotX_ = x;
    pivotY_ = y;
    ++cursor_;
    return true;
}

bool SheetParser::includeLine(const std::vector<std::string_view>& w) {
    if (w.size() != 2) return fail("expected include-palette NAME");
    const std::string_view name = w[1];
    // A sheet can be parsed with an empty lookup as long as it includes no palette.
    if (!palettes_) return fail("no palette folder to look up palette " + inQuotes(name) + " in");
    std::optional<PaletteSource> source = palettes_(name);
    if (!source) return fail("unknown palette " + inQuotes(name));
    PaletteResult shared = parsePalette(source->text, source->fileName);
    if (!shared.ok()) {
        // Taken over whole, so the message names the palette file and its line, not the sheet's.
        error_ = shared.error;
        return false;
    }
    for (char c : shared.palette->characters()) {
        // Each palette holds '.' from its constructor, so copying it would report a clash every
        // time.
        if (c == '.') continue;
        auto slot = static_cast<unsigned char>(c);
        // Shared palettes may not overlap each other or entries read earlier; including the same
        // one twice fails at its first character. The lookup has a value, since characters() lists
        // defined ones only.
        if (!palette_.define(c, *shared.palette->find(c))) {
            return fail("palette " + inQuotes(name) + " defines " + showChar(c) +
                        ", already defined by " + origins_[slot]);
        }
        origins_[slot] = "palette " + inQuotes(name);
    }
    ++cursor_;
    return true;
}

bool SheetParser::paletteBlock() {
    // Kept for the message below, because cursor_ has moved to the end of the text by then.
    const int opened = static_cast<int>(cursor_) + 1;
    ++cursor_;
    for (; cursor_ < lines_.size(); ++cursor_) {
        std::string_view line = trim(lines_[cursor_]);
        if (isSkippable(line)) continue;
        // Can't be mistaken for an entry, whose key is a single character.
        if (line == "end") {
            ++cursor_;
            return true;
        }
        std::string message = readPaletteEntry(line, palette_, origins_,
                                               "line " + std::to_string(cursor_ + 1));
        if (!message.empty()) return fail(message);
    }
    return fail("palette block opened on line " + std::to_string(opened) +
                " has no closing end");
}

bool SheetParser::frameBlock(const std::vector<std::string_view>& w) {
    if (!width_) return fail("expected a size line before the first frame");
    if (!pivotX_) return fail("expected a pivot line before the first frame");
    if (w.size() != 2 && !(w.size() == 5 && w[2] == "pivot")) {
        return fail("expected frame NAME or frame NAME pivot X Y");
    }
    if (!isValidFrameName(w[1])) {
        return fail("frame name " + inQuotes(w[1]) + " may hold only letters, digits, _ and -");
    }
    if (const PixelFrame* earlier = sheet_.frame(w[1])) {
        // frame() returns a pointer into the vector, so subtracting its start gives the index.
        std::size_t index = static_cast<std::size_t>(earlier - sheet_.frames.data());
        return fail("frame " + inQuotes(w[1]) + " is already defined on line " +
                    std::to_string(frameLines_[index]));
    }
    // Begins with the sheet's pivot, which the next line replaces if the frame gives its own.
    PixelFrame frame{std::string(w[1]), {*width_, *height_, {}}, *pivotX_, *pivotY_};
    if (w.size() == 5 && !readPivot(w, 3, frame.pivotX, frame.pivotY)) return false;
    frame.image.rgba.reserve(static_cast<std::size_t>(*width_ * *height_));
    // Goes in before the rows are read; if one fails the whole parse ends, so the two lists can't
    // drift apart.
    frameLines_.push_back(static_cast<int>(cursor_) + 1);
    ++cursor_;
    // Takes exactly as many lines as the size says, with no end mark. A frame one row short takes
    // the following line as a row, and the fault is usually reported there.
    for (int row = 0; row < *height_; ++row, ++cursor_) {
        if (cursor_ >= lines_.size()) {
            return fail("frame " + inQuotes(frame.name) + " ends after " + std::to_string(row) +
                        " rows, expected " + std::to_string(*height_));
        }
        if (!readRow(lines_[cursor_], row, frame)) return false;
    }
    // Stored only once all rows are in, so `frames` holds complete pictures.
    sheet_.frames.push_back(std::move(frame));
    return true;
}

bool SheetParser::readRow(std::string_view row, int rowIndex, PixelFrame& frame) {
    const std::string where = "row " + std::to_string(rowIndex + 1) + " of frame " +
                              inQuotes(frame.name);
    // Rows aren't trimmed: a trailing space makes a row of 16 characters 17 wide and is refused.
    if (static_cast<int>(row.size()) != *width_) {
        return fail(where + " is " + std::to_string(row.size()) + " characters wide, expected " +
                    std::to_string(*width_));
    }
    for (std::size_t col = 0; col < row.size(); ++col) {
        std::optional<std::uint32_t> colour = palette_.find(row[col]);
        if (!colour) {
            return fail("unknown palette character " + showChar(row[col]) + " at column " +
                        std::to_string(col + 1) + " of " + where);
        }
        // Pixels go in left to right, top row first, without padding.
        frame.image.rgba.push_back(*colour);
    }
    return true;
}

}  // namespace

const PixelFrame* PixelSheet::frame(std::string_view frameName) const {
    // An empty name stands for the first frame, or nullptr in an empty sheet.
    if (frameName.empty()) return frames.empty() ? nullptr : &frames.front();
    for (const PixelFrame& f : frames) {
        if (f.name == frameName) return &f;
    }
    return nullptr;
}

// "hero/idle" splits into "hero" and "idle". A plain "hero" has an empty second part, and only the
// first slash counts: "a/b/c" gives "a" and "b/c".
FrameRef splitFrameRef(std::string_view ref) {
    std::size_t slash = ref.find('/');
    if (slash == std::string_view::npos) return {ref, {}};
    return {ref.substr(0, slash), ref.substr(slash + 1)};
}

std::string ParseError::describe() const {
    if (line <= 0) return file + ": " + message;
    return file + ":" + std::to_string(line) + ": " + message;
}

// Filled in advance, so define() refuses to give '.' another colour.
Palette::Palette() { colours_['.'] = kTransparent; }

std::optional<std::uint32_t> Palette::find(char c) const {
    // Without the cast, a byte from 0x80 up could be negative and turn into a huge index; now it
    // is just compared with the table's size.
    auto slot = static_cast<unsigned char>(c);
    if (slot >= colours_.size()) return std::nullopt;
    return colours_[slot];
}

bool Palette::define(char c, std::uint32_t rgba) {
    auto slot = static_cast<unsigned char>(c);
    // The first definition stays; a second one changes nothing and returns false.
    if (slot >= colours_.size() || colours_[slot]) return false;
    colours_[slot] = rgba;
    return true;
}

// In order of character code, so the first clash reported for an included palette doesn't depend
// on the order of its lines.
std::string Palette::characters() const {
    std::string out;
    for (std::size_t i = 0; i < colours_.size(); ++i) {
        if (colours_[i]) out += static_cast<char>(i);
    }
    return out;
}

PaletteResult parsePalette(std::string_view text, std::string_view fileName) {
    Palette palette;
    std::vector<std::string_view> lines = splitLines(text);
    Origins origins;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (isSkippable(lines[i])) continue;
        std::string message = readPaletteEntry(trim(lines[i]), palette, origins,
                                               "line " + std::to_string(i + 1));
        if (!message.empty()) {
            // One bad entry fails the whole palette; the entries before it are discarded.
            return {std::nullopt, {std::string(fileName), static_cast<int>(i) + 1, message}};
        }
    }
    return {palette, {}};
}

ParseResult parsePixelSheet(std::string_view text, std::string_view fileName,
                            const PaletteLookup& palettes) {
    SheetParser parser(text, fileName, palettes);
    return parser.run();
}

namespace {

std::optional<std::string> readFile(const std::filesystem::path& file) {
    // Binary mode leaves line endings as they are, and splitLines() strips the '\r'.
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets only the fail bit of `text`, which isn't tested, so it comes back as an
    // empty string and not as a failure.
    if (in.bad()) return std::nullopt;
    return text.str();
}

}  // namespace

PaletteLookup paletteFolder(std::filesystem::path dir) {
    // Holds its own copy of the path, so the lookup can outlive the caller's.
    return [dir = std::move(dir)](std::string_view name) -> std::optional<PaletteSource> {
        if (!isValidFrameName(name)) return std::nullopt;  // no folders, no dots
        std::filesystem::path file = dir / (std::string(name) + ".pal");
        std::optional<std::string> text = readFile(file);
        if (!text) return std::nullopt;
        // Named with its folder for messages: "base" in "art/palettes" becomes
        // "palettes/base.pal", with the platform's separator.
        return PaletteSource{std::move(*text), (dir.filename() / file.filename()).string()};
    };
}

ParseResult loadPixelSheet(const std::filesystem::path& file) {
    std::optional<std::string> text = readFile(file);
    if (!text) return {std::nullopt, {file.filename().string(), 0, "cannot read the file"}};
    // Shared palettes are looked up in a "palettes" folder beside the sheet, whatever the working
    // directory.
    return parsePixelSheet(*text, file.filename().string(),
                           paletteFolder(file.parent_path() / "palettes"));
}

}  // namespace vk
