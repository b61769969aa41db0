#pragma once
// Step 9 of the frame: the world seen by the main camera is drawn into a low-resolution picture
// at the art's own pixel size, lit by the light map, scaled to the screen by a whole number,
// and the screen layers (the interface) are drawn over it at full resolution (docs/rendering.md).
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/render/PixelArt.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace vk {

class Camera;
class Light2D;
class LightTextures;
class SceneLighting;
class ScreenLayer;
class SpriteRenderer;
class SpriteTextures;
class ViewTransform;
struct PixelRect;

/// A named band of sprites. Lit layers are multiplied by the light map; unlit ones (lamp tubes,
/// signs, eyes in the dark) are drawn after the lighting, over every lit layer.
struct SortingLayer {
    std::string name;
    bool lit = true;
};

class RenderSystem final : public Subsystem {
public:
    /// Draws every frame into a window's renderer; the platform owns it and presents.
    explicit RenderSystem(SDL_Renderer* windowRenderer);
    /// Draws into an offscreen software picture of width x height, only when a screenshot is asked for.
    RenderSystem(int width, int height);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    /// The current engine's render system, or nullptr when it runs without one.
    static RenderSystem* find();
    /// "Background", "Default", "Props", "Characters", "Foreground", then the unlit "Glow".
    static std::vector<SortingLayer> defaultSortingLayers();

    void readInput() override;
    void render() override;

    /// Draws the current scene now, whether or not a frame is due.
    void drawFrame();
    /// The pixels of the last drawn frame (in a window: until it is presented).
    PixelImage capture();
    /// Writes the picture of the next rendered frame to a PNG file; false if its folder is missing.
    bool requestScreenshot(const std::string& file, std::string& error);
    /// Draws the current scene and writes it as a PNG file.
    bool saveScreenshot(const std::string& file, std::string& error);

    /// The sorting layers, back to front; sprites naming another layer draw in "Default".
    void setSortingLayers(std::vector<SortingLayer> layers);
    const std::vector<SortingLayer>& sortingLayers() const { return layers_; }
    /// The brightness setting as an offset: 0 neutral, -1 darkest, +1 brightest (clamped).
    void setBrightness(float offset);
    float brightness() const { return brightness_; }
    /// Scales the strength of every light (1 normal; the game's light-on setting uses 5).
    void setLightMultiplier(float multiplier);
    float lightMultiplier() const { return lightMultiplier_; }

    /// Screen layers draw after the world, lower screenOrder first; the caller keeps them alive.
    void addScreenLayer(ScreenLayer* layer);
    void removeScreenLayer(ScreenLayer* layer);

    // Components register while they are enabled in an active object.
    void add(SpriteRenderer& sprite);
    void remove(SpriteRenderer& sprite);
    void add(Light2D& light);
    void remove(Light2D& light);
    void add(SceneLighting& lighting);
    void remove(SceneLighting& lighting);

    /// The registered sprites back to front: by sorting layer, order, then time of enabling.
    std::vector<SpriteRenderer*> drawOrder();
    /// Sprites drawn in the last frame (those on screen with a picture).
    int spritesDrawn() const { return spritesDrawn_; }
    /// True for the offscreen picture of headless runs.
    bool offscreen() const { return surface_ != nullptr; }
    /// The renderer screen layers draw with.
    SDL_Renderer* sdlRenderer() const { return renderer_; }

private:
    struct Registered {
        SpriteRenderer* sprite;
        std::uint64_t since;  ///< when it was enabled; breaks ties in sorting
    };
    struct Sorted {
        int layer, order;
        std::uint64_t since;
        SpriteRenderer* sprite;
    };

    std::vector<Sorted> sortedSprites();
    int layerIndex(const SpriteRenderer& sprite);
    SceneLighting* currentLighting() const;
    bool ensureTargets(int width, int height);
    /// Draws the world into the viewport; false when it could not (no render targets).
    bool drawWorld(const Camera& camera, const PixelRect& viewport);
    /// Which sorting layers a pass over the sprites draws.
    enum class Pass { Lit, Unlit, All };
    void drawSprites(const std::vector<Sorted>& sprites, const ViewTransform& view, Pass pass);
    void drawSprite(const SpriteRenderer& sprite, const ViewTransform& view);
    void paintLightMap(const SceneLighting& lighting, const ViewTransform& view);
    void drawLight(const Light2D& light, const ViewTransform& view, float gain);
    void applyUnlitBrightness();
    void drawGrain(float strength);
    void drawScreenLayers(const PixelRect& viewport);
    void updateScreenSize();
    SDL_Surface* readBack();
    bool writePng(const std::string& file, std::string& error);
    void defineScriptCommands();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  ///< the offscreen picture; owned with its renderer
    std::unique_ptr<SpriteTextures> spriteTextures_;
    std::unique_ptr<LightTextures> lightTextures_;
    SDL_Texture* world_ = nullptr;     ///< the low-resolution world picture
    SDL_Texture* lightMap_ = nullptr;  ///< the same size: ambient plus lights, multiplied over it
    int targetW_ = 0, targetH_ = 0;

    std::vector<SortingLayer> layers_;
    std::vector<Registered> sprites_;
    std::uint64_t enableCount_ = 0;
    std::vector<Light2D*> lights_;
    std::vector<SceneLighting*> lightings_;
    std::vector<ScreenLayer*> screenLayers_;
    std::set<std::string> warnedLayers_;
    std::vector<std::string> pendingScreenshots_;

    float brightness_ = 0;
    float lightMultiplier_ = 1;
    int spritesDrawn_ = 0;
};

}  // namespace vk
