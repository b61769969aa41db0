// vornik-sprite-preview FILE.px OUT.png [--scale N] [--bg #RRGGBB] [--columns N] [--frames a,b]
// Writes the frames of a sheet side by side (all of them unless --frames picks some), each over a
// checkerboard or a flat colour, with a red tick under the pivot column, so that art can be
// looked at while it is drawn. --columns wraps long sheets into rows.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/PixelArt.h"

namespace {

// A gap also stands before the first column and after the last. The side tick of a pivot is drawn
// in it, one pixel left of the frame, so this must stay at least 1.
constexpr int kGap = 2;       ///< art pixels between frames
// The tick goes in the second of these rows, which leaves one empty row above it and one below.
constexpr int kMarkRows = 3;  ///< art pixels under the frames for the pivot tick
constexpr int kMaxScale = 32;

struct Options {
    std::string input;
    std::string output;
    int scale = 4;
    int columns = 0;  ///< frames per row; 0 puts all in one row
    std::vector<std::string> frames;  ///< frames to show, in this order; empty shows all
    std::optional<std::uint32_t> background;  ///< 0xRRGGBBAA; checkerboard when unset
};

void usage() {
    std::fprintf(stderr,
                 "usage: vornik-sprite-preview FILE.px OUT.png [--scale N] [--bg #RRGGBB]"
                 " [--columns N] [--frames NAME,NAME...]\n");
}

// Accepts only text that is a number from end to end. For "4x" from_chars stops at the x and the
// pointer check refuses it; empty or overflowing text fails through the error code.
std::optional<int> toInt(std::string_view s) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc{} || ptr != s.data() + s.size()) return std::nullopt;
    return value;
}

// Exactly six hex digits must follow the #. They fill 24 bits, so the shift that makes room for
// the alpha byte loses nothing: #102030 becomes 0x102030ff, fully opaque.
std::optional<std::uint32_t> toColour(std::string_view s) {
    if (s.size() != 7 || s.front() != '#') return std::nullopt;
    std::uint32_t value = 0;
    auto [ptr, ec] = std::from_chars(s.data() + 1, s.data() + s.size(), value, 16);
    if (ec != std::errc{} || ptr != s.data() + s.size()) return std::nullopt;
    return (value << 8) | 0xffu;
}

bool readOption(std::string_view flag, std::string_view value, Options& options) {
    if (flag == "--scale") {
        std::optional<int> scale = toInt(value);
        if (!scale || *scale < 1 || *scale > kMaxScale) return false;
        options.scale = *scale;
        return true;
    }
    if (flag == "--columns") {
        std::optional<int> columns = toInt(value);
        if (!columns || *columns < 1) return false;
        options.columns = *columns;
        return true;
    }
    if (flag == "--frames") {
        // "a,b" gives "a" with start moving to 2, then "b" with start moving to 4, past the size
        // of 3, which ends the loop. Because start may equal the size, a trailing comma yields an
        // empty name, which pickFrames later refuses. A second --frames adds to the list.
        for (std::size_t start = 0; start <= value.size();) {
            std::size_t comma = std::min(value.find(',', start), value.size());
            options.frames.emplace_back(value.substr(start, comma - start));
            start = comma + 1;
        }
        return true;
    }
    if (flag == "--bg") {
        options.background = toColour(value);
        return options.background.has_value();
    }
    return false;
}

std::optional<Options> parseArgs(int argc, char** argv) {
    Options options;
    int positional = 0;
    // Flags may stand before, between or after the two paths. Each flag takes the next argument as
    // its value whatever that looks like, and the extra increment keeps the value from being read
    // again as a path.
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg.starts_with("--")) {
            if (i + 1 >= argc || !readOption(arg, argv[i + 1], options)) return std::nullopt;
            ++i;
        } else if (positional == 0) {
            options.input = arg;
            ++positional;
        } else if (positional == 1) {
            options.output = arg;
            ++positional;
        } else {
            return std::nullopt;
        }
    }
    if (positional != 2) return std::nullopt;
    return options;
}

// Lays one 0xRRGGBBAA colour over another that is taken as opaque, channel by channel, rounding
// down. With 53 under, 200 over and alpha 128 a channel becomes (53 * 127 + 200 * 128) / 255 =
// 126.
std::uint32_t blend(std::uint32_t under, std::uint32_t over) {
    std::uint32_t alpha = over & 0xffu;
    std::uint32_t out = 0xffu;
    for (int shift = 8; shift <= 24; shift += 8) {
        std::uint32_t a = (under >> shift) & 0xffu;
        std::uint32_t b = (over >> shift) & 0xffu;
        out |= ((a * (255 - alpha) + b * alpha) / 255) << shift;
    }
    return out;
}

// The squares are 4 art pixels wide and are counted from the corner of the whole picture, not of
// each frame, so the pattern does not restart from frame to frame.
std::uint32_t backdrop(const Options& options, int x, int y) {
    if (options.background) return *options.background;
    return ((x / 4 + y / 4) % 2) ? 0x2a2a2aff : 0x353535ff;
}

/// One art pixel, scaled, into the surface.
void plot(SDL_Surface* surface, const Options& options, int x, int y, std::uint32_t rgba) {
    // The surface has 32-bit pixels with red in the high byte, so a 0xRRGGBBAA value can be stored
    // as it is. SDL gives the pitch in bytes, hence the division by 4. Callers must keep x and y
    // inside the picture.
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
    const int pitch = surface->pitch / 4;
    for (int dy = 0; dy < options.scale; ++dy) {
        for (int dx = 0; dx < options.scale; ++dx) {
            pixels[(y * options.scale + dy) * pitch + x * options.scale + dx] = rgba;
        }
    }
}

void drawFrame(SDL_Surface* surface, const Options& options, const vk::PixelFrame& frame,
               int left, int top) {
    const vk::PixelImage& image = frame.image;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            plot(surface, options, left + x, top + y,
                 blend(backdrop(options, left + x, top + y), image.at(x, y)));
        }
    }
    // The tick sits under the pivot's column; a pivot above the bottom also shows at the side.
    int tickX = left + std::min(frame.pivotX, image.width - 1);
    plot(surface, options, tickX, top + image.height + 1, 0xff3030ff);
    // pivotY counts up from the bottom row while the picture counts down from the top: in a frame
    // 16 high, pivotY 3 lands on row 12.
    int tickY = image.height - 1 - std::min(frame.pivotY, image.height - 1);
    if (frame.pivotY > 0) plot(surface, options, left - 1, top + tickY, 0xff3030ff);
}

/// The frames to draw, or an empty list after reporting a name the sheet lacks.
std::vector<const vk::PixelFrame*> pickFrames(const vk::PixelSheet& sheet, const Options& options) {
    // The pointers refer to frames inside the sheet, so the sheet must outlive the list. A name
    // given twice is drawn twice.
    std::vector<const vk::PixelFrame*> picked;
    if (options.frames.empty()) {
        for (const vk::PixelFrame& frame : sheet.frames) picked.push_back(&frame);
        return picked;
    }
    for (const std::string& name : options.frames) {
        const vk::PixelFrame* frame = name.empty() ? nullptr : sheet.frame(name);
        if (!frame) {
            std::fprintf(stderr, "%s has no frame \"%s\"\n", sheet.name.c_str(), name.c_str());
            return {};
        }
        picked.push_back(frame);
    }
    return picked;
}

int render(const vk::PixelSheet& sheet, const Options& options) {
    std::vector<const vk::PixelFrame*> frames = pickFrames(sheet, options);
    if (frames.empty()) return 1;
    // The first frame sets the cell size for the whole grid, so the layout relies on frames of one
    // size.
    const int fw = frames.front()->image.width;
    const int fh = frames.front()->image.height;
    const int count = static_cast<int>(frames.size());
    const int columns = options.columns > 0 ? std::min(options.columns, count) : count;
    // Rounds up so that a part-filled last row still gets its space: 7 frames in 3 columns need (7
    // + 2) / 3 = 3 rows. The count is at least 1 here, so columns is never zero.
    const int rows = (count + columns - 1) / columns;
    const int width = (columns * (fw + kGap) + kGap) * options.scale;
    const int height = rows * (fh + kMarkRows) * options.scale;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888);
    if (!surface) {
        std::fprintf(stderr, "cannot make a %dx%d surface: %s\n", width, height, SDL_GetError());
        return 1;
    }
    // drawFrame paints only the frames and their ticks, so this dark fill is what shows in the
    // gaps, the tick rows and the unused cells.
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 16, 16, 16, 255));
    for (int i = 0; i < count; ++i) {
        drawFrame(surface, options, *frames[static_cast<std::size_t>(i)],
                  kGap + (i % columns) * (fw + kGap), (i / columns) * (fh + kMarkRows));
    }
    int rc = 0;
    if (IMG_SavePNG(surface, options.output.c_str()) != 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", options.output.c_str(), IMG_GetError());
        rc = 1;
    }
    SDL_FreeSurface(surface);
    return rc;
}

}  // namespace

// Exits with 2 for a bad command line and with 1 when the sheet cannot be loaded, a frame name is
// unknown or the picture cannot be made or written.
int main(int argc, char** argv) {
    std::optional<Options> options = parseArgs(argc, argv);
    if (!options) {
        usage();
        return 2;
    }
    vk::ParseResult result = vk::loadPixelSheet(options->input);
    if (!result.ok()) {
        std::fprintf(stderr, "%s\n", result.error.describe().c_str());
        return 1;
    }
    const vk::PixelSheet& sheet = *result.sheet;
    // Lists every frame of the sheet, even when --frames picks a few, and does so before drawing,
    // so a mistyped name can be compared with the real ones.
    std::printf("%s: %zu frame(s) of %dx%d:", sheet.name.c_str(), sheet.frames.size(),
                sheet.frames.front().image.width, sheet.frames.front().image.height);
    for (const vk::PixelFrame& frame : sheet.frames) std::printf(" %s", frame.name.c_str());
    std::printf("\n");
    return render(sheet, *options);
}
