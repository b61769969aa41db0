/*
 * Turns a resource file and name into a Sprite, choosing the reader by extension: .png goes
 * through SDL_image, anything else through the pixel sheet parser. Sprites from a sheet point into
 * the parsed sheet, while a picture is copied into an image of its own. A failure returns null and
 * leaves a message in error.
 */
#include "engine/render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <map>
#include <system_error>

namespace vk {
namespace {
namespace fs = std::filesystem;

/// Parsed sheets by file, so that loading each frame of a sheet parses the file once; the
/// modification time keeps a changed file from being served stale after a cache clear.
struct CachedSheet {
    fs::file_time_type modified;
    std::shared_ptr<const PixelSheet> sheet;
};

std::shared_ptr<const PixelSheet> loadSheet(const fs::path& file, std::string& error) {
    static std::map<fs::path, CachedSheet> cache;
    std::error_code ec;
    // The error_code overload does not throw. For an unreadable file it gives the minimum time,
    // which does not match an entry stored with a real time, so the load goes on to loadPixelSheet
    // and its error.
    fs::file_time_type modified = fs::last_write_time(file, ec);
    if (auto it = cache.find(file); it != cache.end() && it->second.modified == modified) return it->second.sheet;
    ParseResult parsed = loadPixelSheet(file);
    if (!parsed.ok()) {
        error = parsed.error.describe();
        return nullptr;
    }
    auto sheet = std::make_shared<const PixelSheet>(std::move(*parsed.sheet));
    // Replaces an outdated entry; sprites made from the old sheet still hold it. A failed parse
    // returns before this point, so it is tried again on the next call.
    cache[file] = {modified, sheet};
    return sheet;
}

std::string frameNames(const PixelSheet& sheet) {
    std::string out;
    for (const PixelFrame& f : sheet.frames) out += (out.empty() ? "" : ", ") + f.name;
    return out;
}

std::shared_ptr<Sprite> loadPx(const fs::path& file, std::string_view name, std::string& error) {
    std::shared_ptr<const PixelSheet> sheet = loadSheet(file, error);
    if (!sheet) return nullptr;
    FrameRef ref = splitFrameRef(name);
    const PixelFrame* frame = sheet->frame(ref.frame);
    if (!frame) {
        error = file.filename().string() + ": sheet \"" + sheet->name + "\" has no frame \"" + std::string(ref.frame) +
                "\" (it has " + frameNames(*sheet) + ")";
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::string(name);
    // The aliasing constructor copies no pixels, so one sprite in use keeps all the frames of its
    // sheet in memory. Loading a frame again from the cached sheet gives the same image address,
    // which lets SpriteTextures reuse its textures.
    sprite->pixels = std::shared_ptr<const PixelImage>(sheet, &frame->image);  // shares the sheet's lifetime
    sprite->pivotX = frame->pivotX;
    sprite->pivotY = frame->pivotY;
    return sprite;
}

/// A picture file is one frame; its pivot is its centre.
std::shared_ptr<Sprite> loadPng(const fs::path& file, std::string_view name, std::string& error) {
    if (!splitFrameRef(name).frame.empty()) {
        error = file.filename().string() + ": a picture file has no frames, so \"" + std::string(name) + "\" names none";
        return nullptr;
    }
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        error = file.filename().string() + ": cannot be read as a picture: " + IMG_GetError();
        return nullptr;
    }
    // This packed format holds each pixel as the integer 0xRRGGBBAA on any byte order, the layout
    // SpriteTextures::make reads, so rows can be copied as whole integers.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = file.filename().string() + ": cannot be converted: " + SDL_GetError();
        return nullptr;
    }
    auto image = std::make_shared<PixelImage>();
    image->width = rgba->w;
    image->height = rgba->h;
    image->rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Steps by pitch, which counts bytes and may include padding after the last pixel; the
        // destination rows have none.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch);
        std::copy(row, row + rgba->w, image->rgba.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::string(name);
    // Odd sizes round down: a picture 17 pixels wide gets pivotX 8.
    sprite->pivotX = image->width / 2;
    sprite->pivotY = image->height / 2;
    // Moved last, because the pivot lines above still read the image.
    sprite->pixels = std::move(image);
    return sprite;
}

}  // namespace

std::shared_ptr<Sprite> AssetTraits<Sprite>::load(const fs::path& file, std::string_view name, std::string& error) {
    if (file.extension() == ".png") return loadPng(file, name, error);
    return loadPx(file, name, error);
}

}  // namespace vk
