/*
 * Turns sprite pixels into SDL textures on first request and keeps them by image address, with a
 * slot for each combination of mirroring. The textures belong to the renderer, so clear or the
 * destructor must run while that renderer still exists.
 */
#include "engine/render/SpriteTextures.h"

#include <SDL.h>

#include <vector>

namespace vk {

SpriteTextures::~SpriteTextures() { clear(); }

void SpriteTextures::clear() {
    for (auto& [key, entry] : entries_)
        for (SDL_Texture* t : entry.variants)
            if (t) SDL_DestroyTexture(t);
    entries_.clear();
}

SDL_Texture* SpriteTextures::get(const std::shared_ptr<const PixelImage>& image, bool mirrorX, bool mirrorY) {
    if (!image || image->width <= 0 || image->height <= 0) return nullptr;
    Entry& entry = entries_[image.get()];
    if (!entry.image) entry.image = image;
    SDL_Texture*& slot = entry.variants[(mirrorX ? 1 : 0) + (mirrorY ? 2 : 0)];
    // A failed make leaves the slot null, so the next request tries again.
    if (!slot) slot = make(*image, mirrorX, mirrorY);
    return slot;
}

SDL_Texture* SpriteTextures::make(const PixelImage& image, bool mirrorX, bool mirrorY) {
    // 0xRRGGBBAA to ARGB8888, the software renderer's fast format.
    std::vector<std::uint32_t> argb(image.rgba.size());
    for (int y = 0; y < image.height; ++y) {
        // Mirroring is done while copying: in an image 8 rows high, output row 0 takes source row
        // 7.
        int sy = mirrorY ? image.height - 1 - y : y;
        for (int x = 0; x < image.width; ++x) {
            std::uint32_t p = image.at(mirrorX ? image.width - 1 - x : x, sy);
            // Moves alpha from the lowest byte to the highest: 0x11223344 becomes 0x44112233.
            argb[static_cast<std::size_t>(y * image.width + x)] = (p >> 8) | (p << 24);
        }
    }
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width,
                                       image.height);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, argb.data(), image.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    return t;
}

}  // namespace vk
