#pragma once
// The game's text pixel-art format: one `.px` file is one sprite sheet (docs/pixel-art.md).
// Pure C++, no SDL: the renderer turns a PixelImage into a texture.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vk {

/// Art is always drawn at this many pixels per world unit.
inline constexpr int kPixelsPerUnit = 32;
/// The largest frame side a sheet may declare.
inline constexpr int kMaxFrameSide = 1024;

/// Pixels as 0xRRGGBBAA, row-major, the first row at the top.
struct PixelImage {
    int width = 0;   ///< in pixels
    int height = 0;  ///< in pixels
    std::vector<std::uint32_t> rgba;  ///< width * height pixels, top row first

    /// The pixel at column x, row y counted from the top; no bounds check.
    std::uint32_t at(int x, int y) const { return rgba[static_cast<std::size_t>(y * width + x)]; }
};

/// One frame of a sheet and the pixel that sits at the object's position.
struct PixelFrame {
    std::string name;  ///< unique within its sheet
    PixelImage image;  ///< the frame's pixels
    int pivotX = 0;    ///< column of the pivot, from the left edge
    int pivotY = 0;    ///< row of the pivot, from the bottom edge (feet at 0)
};

/// All frames of one `.px` file, in file order.
struct PixelSheet {
    std::string name;  ///< the file's name without folder and extension
    std::vector<PixelFrame> frames;  ///< never empty in a parsed sheet

    /// The named frame; an empty name gives the first frame; nullptr if absent.
    const PixelFrame* frame(std::string_view frameName) const;
};

/// A frame address, "sheet" or "sheet/frame", split in two (frame empty for the first frame).
struct FrameRef {
    std::string_view sheet;  ///< the sheet's name
    std::string_view frame;  ///< the frame's name, empty for the sheet's first frame
};

/// Splits "sheet/frame" at its first '/'.
FrameRef splitFrameRef(std::string_view ref);

/// Where and why a sheet or palette failed to parse.
struct ParseError {
    std::string file;     ///< the file that holds the fault
    int line = 0;         ///< 1-based line, 0 when the fault is not on one line
    std::string message;  ///< what was found and what was expected

    /// "file:line: message", ready for a log.
    std::string describe() const;
};

/// Colours by character; '.' is always transparent.
class Palette {
public:
    /// An empty palette: only '.' (transparent) is defined.
    Palette();
    /// The colour of a character, or nullopt if the palette does not define it.
    std::optional<std::uint32_t> find(char c) const;
    /// True if the character has a colour.
    bool has(char c) const { return find(c).has_value(); }
    /// Defines a character; false if it already had a colour.
    bool define(char c, std::uint32_t rgba);
    /// Characters defined, '.' included, in ASCII order.
    std::string characters() const;

private:
    std::array<std::optional<std::uint32_t>, 128> colours_{};
};

/// A palette file's text and the name to report errors against.
struct PaletteSource {
    std::string text;      ///< the `.pal` file's contents
    std::string fileName;  ///< for error messages
};

/// Finds a shared palette by its name, as written after `include-palette`.
using PaletteLookup = std::function<std::optional<PaletteSource>(std::string_view name)>;

/// Either a sheet or the error that stopped it.
struct ParseResult {
    std::optional<PixelSheet> sheet;  ///< set on success
    ParseError error;                 ///< meaningful only on failure

    /// True when the sheet parsed.
    bool ok() const { return sheet.has_value(); }
};

/// Either a palette or the error that stopped it.
struct PaletteResult {
    std::optional<Palette> palette;  ///< set on success
    ParseError error;                ///< meaningful only on failure

    /// True when the palette parsed.
    bool ok() const { return palette.has_value(); }
};

/// Parses a `.pal` file: lines of `CHAR #RRGGBB[AA] [label]`, '#' comments, blank lines.
PaletteResult parsePalette(std::string_view text, std::string_view fileName);

/// Parses a `.px` sheet; the sheet is named after fileName's stem. Never throws.
ParseResult parsePixelSheet(std::string_view text, std::string_view fileName,
                            const PaletteLookup& palettes = {});

/// Looks palettes up as `<dir>/<NAME>.pal`.
PaletteLookup paletteFolder(std::filesystem::path dir);

/// Reads and parses a sheet file, with palettes from the `palettes` folder beside it.
ParseResult loadPixelSheet(const std::filesystem::path& file);

}  // namespace vk
