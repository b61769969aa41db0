#pragma once
// Draws every canvas over the world: images, fills and texts, with their groups' alpha.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/ScreenLayer.h"
#include "engine/ui/TextPainter.h"

struct SDL_Texture;

namespace vk {

class Image;
struct PixelImage;

/// Lays the canvases out for the size it draws at, then draws them in their order, each object's graphics in hierarchy order, with nearest
/// filtering so pixel art stays square. Textures are cached per renderer: call
/// releaseTextures() before destroying a renderer that this layer has drawn with, if the
/// layer lives on (destroying the renderer frees them anyway).
class UiRenderer final : public ScreenLayer {
public:
    UiRenderer();
    ~UiRenderer() override;

    void drawScreen(SDL_Renderer* renderer, int width, int height) override;
    /// Above other screen layers: the interface is the topmost thing on screen.
    int screenOrder() const override { return 100; }
    void releaseTextures();

private:
    struct SpriteTexture {
        std::weak_ptr<const PixelImage> pixels;  ///< the texture is stale once these die
        SDL_Texture* texture = nullptr;
    };

    void drawImage(const Image& image, int screenHeight);
    void drawText(const Text& text, int screenHeight);
    SDL_Texture* textureOf(const std::shared_ptr<const PixelImage>& pixels);

    SDL_Renderer* renderer_ = nullptr;
    TextPainter text_;
    std::unordered_map<const PixelImage*, SpriteTexture> sprites_;
};

}  // namespace vk
