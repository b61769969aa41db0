/*
 * Draws the interface through SDL's 2D renderer, one full pass per drawScreen call. Layout comes
 * first because drawImage and drawText read each object's screen rectangle, and both pass it
 * through toOutput, which flips it to SDL's top-left origin. Image pixels become textures on first
 * use and are cached in sprites_ by the address of the pixels. Those textures belong to renderer_,
 * so the cache is dropped when another renderer arrives. Texts are handed to text_, which is told
 * of the same change.
 */
#include "engine/ui/UiRenderer.h"

#include <cmath>

#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

namespace vk {
namespace {

// Adding 0.5 before the cast rounds to the nearest byte instead of down: 0.5 becomes 128, not 127.
// The clamp comes first because a float outside the byte's range has no defined conversion.
Uint8 byteOf(float v) { return static_cast<Uint8>(clamp01(v) * 255.0f + 0.5f); }

/// A screen rectangle (bottom-left origin) as output pixels (top-left origin), edges snapped
/// to whole pixels so neighbouring pieces meet without seams.
SDL_FRect toOutput(const Rect& r, int screenHeight) {
    float left = std::round(r.min.x), right = std::round(r.max().x);
    float top = std::round(screenHeight - r.max().y), bottom = std::round(screenHeight - r.min.y);
    // The size is the distance between the snapped edges, not the rounded size. An x range of 10.4
    // to 20.6 becomes 10 to 21, so it is 11 wide although 10.2 alone would round to 10.
    return {left, top, right - left, bottom - top};
}

/// Output pixels per canvas unit at this object: its scale on the screen.
float pixelsPerUnit(const GameObject& object) { return std::fabs(object.transform().lossyScale().y); }

}  // namespace

UiRenderer::UiRenderer() = default;

UiRenderer::~UiRenderer() = default;

SDL_Texture* UiRenderer::textureOf(const std::shared_ptr<const PixelImage>& pixels) {
    auto it = sprites_.find(pixels.get());
    // An address can be used again by a new image after the old one is freed, so an entry counts
    // only while its weak pointer is alive. Otherwise its texture is destroyed and replaced.
    if (it != sprites_.end() && !it->second.pixels.expired()) return it->second.texture;
    if (it != sprites_.end()) SDL_DestroyTexture(it->second.texture);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, pixels->width, pixels->height);
    if (texture) {
        SDL_UpdateTexture(texture, nullptr, pixels->rgba.data(), pixels->width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    }
    sprites_[pixels.get()] = {pixels, texture};
    return texture;
}

void UiRenderer::drawImage(const Image& image, int screenHeight) {
    Color c = image.drawColor();
    float fraction = image.visibleFraction();
    if (c.a <= 0 || fraction <= 0) return;
    Rect area = screenRectOf(image.gameObject());
    Rect shown = area;
    shown.size.x *= fraction;
    // A fill from the right keeps the right edge still: an area from 100 to 300 at fraction 0.25
    // is shown from 250 to 300.
    if (image.fillOrigin == FillOrigin::Right) shown.min.x = area.max().x - shown.size.x;
    SDL_FRect dst = toOutput(shown, screenHeight);
    const Sprite* sprite = image.sprite.get();
    // Without pixels to show, the graphic is a plain rectangle in its own colour.
    if (!sprite || !sprite->pixels || sprite->pixels->width == 0) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, byteOf(c.r), byteOf(c.g), byteOf(c.b), byteOf(c.a));
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    SDL_Texture* texture = textureOf(sprite->pixels);
    if (!texture) return;
    int w = sprite->pixels->width, h = sprite->pixels->height;
    // The source is cut by the same fraction as the target, so the picture is cropped, not
    // squeezed. A sprite 16 wide at 0.25 shows 4 columns, starting at column 12 for a right fill.
    // At least one column is kept, so a tiny fraction never asks for an empty source.
    int shownWidth = std::max(1, static_cast<int>(std::lround(w * fraction)));
    SDL_Rect src{image.fillOrigin == FillOrigin::Right ? w - shownWidth : 0, 0, shownWidth, h};
    // These settings stay on the texture, which images with the same pixels share, so both are set
    // again before every copy.
    SDL_SetTextureColorMod(texture, byteOf(c.r), byteOf(c.g), byteOf(c.b));
    SDL_SetTextureAlphaMod(texture, byteOf(c.a));
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
}

void UiRenderer::drawText(const Text& text, int screenHeight) {
    Color c = text.drawColor();
    if (c.a <= 0 || text.text.empty()) return;
    SDL_FRect r = toOutput(screenRectOf(text.gameObject()), screenHeight);
    text_.draw(renderer_, text, {r.x, r.y, r.w, r.h}, pixelsPerUnit(text.gameObject()), c);
}

void UiRenderer::drawScreen(SDL_Renderer* renderer, int width, int height) {
    if (renderer != renderer_) {
        // A new renderer: the old one's textures went with it.
        sprites_.clear();
        text_.forgetTextures();
        renderer_ = renderer;
    }
    layoutCanvases({static_cast<float>(width), static_cast<float>(height)});
    for (Selectable* s : Selectable::enabledSelectables()) s->applyTint();
    for (Canvas* canvas : canvasesInDrawOrder())
        forEachGraphic(*canvas, [&](Graphic& g) {
            if (auto* image = dynamic_cast<Image*>(&g)) drawImage(*image, height);
            else if (auto* text = dynamic_cast<Text*>(&g)) drawText(*text, height);
        });
    text_.endFrame();
}

// Leaves renderer_ set, and the emptied cache makes textureOf build textures again if drawing goes
// on.
void UiRenderer::releaseTextures() {
    for (auto& [key, s] : sprites_) SDL_DestroyTexture(s.texture);
    sprites_.clear();
    text_.releaseTextures();
}

}  // namespace vk
