#pragma once
// Textures made from sprite pixels on first use, one set per renderer.
#include <array>
#include <memory>
#include <unordered_map>

#include "engine/render/PixelArt.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace vk {

class SpriteTextures {
public:
    explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    /// The texture of `image`, mirrored as asked; nullptr if it cannot be made. Mirrored copies
    /// are cached because flipping at draw time takes the slow rotating path in software.
    SDL_Texture* get(const std::shared_ptr<const PixelImage>& image, bool mirrorX, bool mirrorY);
    /// Drops every texture.
    void clear();
    /// How many images have textures.
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::shared_ptr<const PixelImage> image;  ///< held so the key's address is never reused
        std::array<SDL_Texture*, 4> variants{};   ///< by mirrorX + 2 * mirrorY
    };
    SDL_Texture* make(const PixelImage& image, bool mirrorX, bool mirrorY);

    SDL_Renderer* renderer_;
    std::unordered_map<const PixelImage*, Entry> entries_;
};

}  // namespace vk
