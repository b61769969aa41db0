/*
 * Draws the camera's view and the screen layers through SDL, either to a window's renderer or to
 * an offscreen surface. Sprites, lights, lightings and screen layers are held as raw pointers, so
 * each must be removed before it is destroyed. drawFrame paints the world into a target texture,
 * copies that to the viewport and lets the screen layers draw over it. With a lighting registered,
 * the lit sprites are multiplied by a light map before the unlit ones are drawn; without one, a
 * single pass draws them all. Screenshots are read back from the output after drawing.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Script.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/LightTextures.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTextures.h"
#include "engine/render/ViewFit.h"

namespace vk {
namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
constexpr float kLitLift = 0.15f;    ///< ambient added at full brightness in lit scenes: shadows open up
constexpr float kUnlitLift = 0.25f;  ///< grey added at full brightness in unlit scenes
constexpr float kRightAngleSlack = 0.01f;  ///< degrees within which a turn counts as none or a half turn

// Values outside 0 to 1 saturate, which callers rely on when gain and lift push a colour past
// full; 0.5 gives 128.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255.0f)); }

/// Mixes the frame number into a tile offset, so the grain moves every frame but screenshots repeat.
int grainOffset(std::uint64_t frame, unsigned salt) {
    // The offset is taken from the high bits of the product, where neighbouring frame numbers
    // differ widely; the low bits would step in a regular pattern.
    std::uint64_t h = (frame + salt) * 0x9e3779b97f4a7c15ull;
    return static_cast<int>((h >> 40) % LightTextures::kGrainSize);
}

/// A sprite's placement: its object's axes in art pixels, split into a turn, a mirror and scales.
struct Placement {
    float scaleX = 0, scaleY = 0;
    float turn = 0;        ///< degrees counter-clockwise
    bool mirror = false;   ///< mirrored along the sprite's own x axis before the turn
};

// Measures the object's transformed x and y axes from its origin, so rotation and scale inherited
// through the transform are included along with the flips.
Placement placementOf(const SpriteRenderer& r, Vec3 origin) {
    const Transform& t = r.transform();
    Vec3 ax = t.transformPoint({1, 0, 0}) - origin;
    Vec3 ay = t.transformPoint({0, 1, 0}) - origin;
    if (r.flipX) ax = ax * -1.0f;
    if (r.flipY) ay = ay * -1.0f;
    Placement p;
    p.scaleX = std::hypot(ax.x, ax.y);
    p.scaleY = std::hypot(ay.x, ay.y);
    // A negative cross product means the axes have changed handedness. Flipping both axes leaves
    // it positive, so that counts as a half turn and not as a mirror.
    p.mirror = ax.x * ay.y - ax.y * ay.x < 0;
    float sign = p.mirror ? -1.0f : 1.0f;
    // The mirror is taken out of the x axis before the angle is measured. With flipX alone the
    // axis (-1, 0) becomes (1, 0) and the turn is 0; with flipY alone (1, 0) becomes (-1, 0), a
    // mirror plus a half turn.
    p.turn = std::atan2(sign * ax.y, sign * ax.x) * kDegrees;
    return p;
}

/// Where a sprite goes in the target, and which mirrored texture it takes.
struct SpriteQuad {
    bool turned = false;            ///< drawn with SDL's rotating copy
    bool mirrorX = false, mirrorY = false;  ///< the pre-mirrored texture to use
    SDL_Rect bounds{};              ///< whole art pixels: what an unturned sprite covers, a bound for a turned one
    SDL_FRect turnedRect{};         ///< a turned sprite's rectangle before the turn
    SDL_FPoint pivot{};             ///< the pivot inside that rectangle
};

SpriteQuad layOut(const Sprite& sprite, const Placement& p, Vec2 at) {
    // Unturned and half-turned sprites use pre-mirrored textures, as plain copies are the fast
    // path in software; other turns go through SDL's rotating copy, which mirrors by itself.
    SpriteQuad q;
    bool upright = std::abs(p.turn) < kRightAngleSlack;
    // The angle can come out as 180 or -180 for the same placement, hence the inner absolute
    // value.
    bool halfTurn = std::abs(std::abs(p.turn) - 180.0f) < kRightAngleSlack;
    q.turned = !upright && !halfTurn;
    // A half turn equals mirroring both axes, so an x mirror already present cancels out and only
    // the y mirror remains. This is how flipY alone ends up as a plain vertical mirror.
    q.mirrorX = upright ? p.mirror : (halfTurn && !p.mirror);
    q.mirrorY = halfTurn;

    const PixelImage& image = *sprite.pixels;
    // SDL flips the picture inside its rectangle but leaves the given centre alone, so a turned
    // sprite needs its pivot mirrored here too.
    bool pivotMirrorX = q.turned ? p.mirror : q.mirrorX;
    float w = float(image.width) * p.scaleX, h = float(image.height) * p.scaleY;
    float cx = float(pivotMirrorX ? image.width - sprite.pivotX : sprite.pivotX) * p.scaleX;
    // The pivot row counts from the bottom while the target's rows run down: a pivot of 0 in a
    // 32-row image lies 32 rows below the top, or at 0 when mirrored vertically.
    float cy = float(q.mirrorY ? sprite.pivotY : image.height - sprite.pivotY) * p.scaleY;
    if (q.turned) {
        // With the pivot inside the sprite, no corner is farther from it than the diagonal, which
        // is at most w + h, so this square holds the sprite at any angle.
        int reach = static_cast<int>(std::ceil(w + h));
        q.bounds = {int(std::floor(at.x)) - reach, int(std::floor(at.y)) - reach, 2 * reach + 1, 2 * reach + 1};
        q.turnedRect = {at.x - cx, at.y - cy, w, h};
        q.pivot = {cx, cy};
    } else {
        q.bounds = {int(std::lround(at.x - cx)), int(std::lround(at.y - cy)), int(std::lround(w)), int(std::lround(h))};
    }
    return q;
}

// Values above 1 count as white because channel would clamp them to 255 anyway.
bool isWhite(const Color& c) { return c.r >= 1 && c.g >= 1 && c.b >= 1 && c.a >= 1; }

}  // namespace

// The window's renderer is borrowed: the destructor does not destroy it, and it must outlive this
// object, whose textures belong to it.
RenderSystem::RenderSystem(SDL_Renderer* windowRenderer)
    : renderer_(windowRenderer), layers_(defaultSortingLayers()) {
    spriteTextures_ = std::make_unique<SpriteTextures>(renderer_);
    lightTextures_ = std::make_unique<LightTextures>(renderer_);
    updateScreenSize();
    defineScriptCommands();
}

// Draws into a surface this object owns, at least one pixel each way. If no renderer can be made
// the object still exists, but drawFrame does nothing and readBack returns null.
RenderSystem::RenderSystem(int width, int height) : layers_(defaultSortingLayers()) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) std::fprintf(stderr, "vornik: no offscreen renderer: %s\n", SDL_GetError());
    spriteTextures_ = std::make_unique<SpriteTextures>(renderer_);
    lightTextures_ = std::make_unique<LightTextures>(renderer_);
    updateScreenSize();
    defineScriptCommands();
}

// Textures go before their renderer, as SDL frees a renderer's textures with it, and the renderer
// goes before the surface it draws on. A surface_ is the mark that the renderer is owned here.
RenderSystem::~RenderSystem() {
    spriteTextures_.reset();
    lightTextures_.reset();
    if (world_) SDL_DestroyTexture(world_);
    if (lightMap_) SDL_DestroyTexture(lightMap_);
    if (surface_) {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
}

// Gives nullptr when there is no engine, so callers must check the result.
RenderSystem* RenderSystem::find() { return Engine::exists() ? Engine::current().get<RenderSystem>() : nullptr; }

// Drawn from first to last, so a later layer covers an earlier one. Glow is not lit, which keeps
// the light map from darkening it.
std::vector<SortingLayer> RenderSystem::defaultSortingLayers() {
    return {{"Background"}, {"Default"}, {"Props"}, {"Characters"}, {"Foreground"}, {"Glow", false}};
}

void RenderSystem::defineScriptCommands() {
    ScriptCommands::define("screenshot", [](const ScriptLine& line, std::string& error) {
        // The system is looked up at each call and not captured, so the command holds no pointer
        // that could outlive it.
        RenderSystem* rs = find();
        if (!rs) {
            error = "screenshot: this run has no renderer";
            return false;
        }
        return rs->requestScreenshot(line.args.at(0), error);
    });
}

// ---- registration ----

void RenderSystem::add(SpriteRenderer& sprite) {
    // Removing first prevents a double entry; adding a sprite again gives it a new number, which
    // moves it in front of others with the same layer and order.
    remove(sprite);
    sprites_.push_back({&sprite, enableCount_++});
}

void RenderSystem::remove(SpriteRenderer& sprite) {
    std::erase_if(sprites_, [&](const Registered& r) { return r.sprite == &sprite; });
}

void RenderSystem::add(Light2D& light) {
    remove(light);
    lights_.push_back(&light);
}

void RenderSystem::remove(Light2D& light) { std::erase(lights_, &light); }

void RenderSystem::add(SceneLighting& lighting) {
    remove(lighting);
    // The latest addition is last in the list and so takes effect; removing it brings the one
    // before it back.
    lightings_.push_back(&lighting);
}

void RenderSystem::remove(SceneLighting& lighting) { std::erase(lightings_, &lighting); }

void RenderSystem::addScreenLayer(ScreenLayer* layer) {
    // Null is ignored, and a layer that is already listed keeps its place, unlike a sprite added
    // again.
    if (layer && std::find(screenLayers_.begin(), screenLayers_.end(), layer) == screenLayers_.end())
        screenLayers_.push_back(layer);
}

void RenderSystem::removeScreenLayer(ScreenLayer* layer) { std::erase(screenLayers_, layer); }

SceneLighting* RenderSystem::currentLighting() const { return lightings_.empty() ? nullptr : lightings_.back(); }

// ---- settings ----

void RenderSystem::setSortingLayers(std::vector<SortingLayer> layers) {
    layers_ = std::move(layers);
    // A name reported against the old list may be reported again against the new one.
    warnedLayers_.clear();
}

// The range makes the gain, 1 + brightness_, run from 0 to 2.
void RenderSystem::setBrightness(float offset) { brightness_ = std::clamp(offset, -1.0f, 1.0f); }

void RenderSystem::setLightMultiplier(float multiplier) { lightMultiplier_ = std::max(0.0f, multiplier); }

// ---- sorting ----

int RenderSystem::layerIndex(const SpriteRenderer& sprite) {
    // Index 0 serves when there is neither a match nor a "Default" layer, even if the list is
    // empty.
    int fallback = 0;
    for (int i = 0; i < static_cast<int>(layers_.size()); ++i) {
        if (layers_[static_cast<std::size_t>(i)].name == sprite.sortingLayer) return i;
        if (layers_[static_cast<std::size_t>(i)].name == "Default") fallback = i;
    }
    // The insert succeeds only once for a name, so a sprite with a wrong layer does not fill the
    // log every frame.
    if (warnedLayers_.insert(sprite.sortingLayer).second)
        std::fprintf(stderr, "vornik: %s: SpriteRenderer: sortingLayer: no sorting layer \"%s\"; drawn in \"Default\"\n",
                     sprite.gameObject().path().c_str(), sprite.sortingLayer.c_str());
    return fallback;
}

std::vector<RenderSystem::Sorted> RenderSystem::sortedSprites() {
    std::vector<Sorted> out;
    out.reserve(sprites_.size());
    for (const Registered& r : sprites_) out.push_back({layerIndex(*r.sprite), r.sprite->sortingOrder, r.since, r.sprite});
    std::sort(out.begin(), out.end(), [](const Sorted& a, const Sorted& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        // Each registration has its own number, so no two entries tie and the order is the same
        // every frame although std::sort is not stable.
        return a.since < b.since;
    });
    return out;
}

std::vector<SpriteRenderer*> RenderSystem::drawOrder() {
    std::vector<SpriteRenderer*> out;
    for (const Sorted& s : sortedSprites()) out.push_back(s.sprite);
    return out;
}

// ---- the frame ----

void RenderSystem::updateScreenSize() {
    int w = 0, h = 0;
    if (surface_) w = surface_->w, h = surface_->h;
    else if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    // A failed size query leaves zeros, and the last known size is then kept.
    if (w > 0 && h > 0) Screen::setOutputSize(w, h);
}

void RenderSystem::readInput() { updateScreenSize(); }

void RenderSystem::render() {
    // Headless runs pay for drawing only when a picture is wanted.
    if (offscreen() && pendingScreenshots_.empty()) return;
    drawFrame();
    std::vector<std::string> files;
    // The list is emptied before writing, so a file that fails is reported once and not tried
    // again next frame.
    files.swap(pendingScreenshots_);
    for (const std::string& file : files) {
        std::string error;
        if (!writePng(file, error)) std::fprintf(stderr, "vornik: %s\n", error.c_str());
    }
}

void RenderSystem::drawFrame() {
    if (!renderer_) return;
    updateScreenSize();
    PixelRect viewport = Screen::viewport();
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    spritesDrawn_ = 0;
    // The world's picture is opaque: where it covers the whole output (no letterbox bars) clearing
    // first would only be painted over, a full-window pass in software.
    const Camera* camera = Camera::main();
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    // The viewport must reach all four edges of the output; any bar left at a side needs the clear
    // to black.
    bool covered = camera && viewport.x <= 0 && viewport.y <= 0 && viewport.x + viewport.w >= outW &&
                   viewport.y + viewport.h >= outH;
    if (!covered) SDL_RenderClear(renderer_);
    // A failed drawWorld has painted nothing, so the clear skipped above is made up for here, or
    // the last frame's pixels would remain.
    if (camera && !drawWorld(*camera, viewport) && covered) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetViewport(renderer_, nullptr);
        SDL_RenderClear(renderer_);
    }
    drawScreenLayers(viewport);
    // Undoes the viewport set for the world or a screen layer, so that later work sees the whole
    // output.
    SDL_RenderSetViewport(renderer_, nullptr);
}

bool RenderSystem::ensureTargets(int width, int height) {
    // The textures are kept while the size holds. If either is missing both are made again, so a
    // failure is retried on the next frame.
    if (world_ && lightMap_ && width == targetW_ && height == targetH_) return true;
    if (world_) SDL_DestroyTexture(world_);
    if (lightMap_) SDL_DestroyTexture(lightMap_);
    auto target = [&](SDL_BlendMode blend) {
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (t) {
            SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
            SDL_SetTextureBlendMode(t, blend);
        }
        return t;
    };
    world_ = target(SDL_BLENDMODE_NONE);
    // MOD multiplies what is already in the target by this texture: white leaves a pixel as it is
    // and black blacks it out.
    lightMap_ = target(SDL_BLENDMODE_MOD);
    targetW_ = width, targetH_ = height;
    if (!world_ || !lightMap_) std::fprintf(stderr, "vornik: no render target: %s\n", SDL_GetError());
    return world_ && lightMap_;
}

bool RenderSystem::drawWorld(const Camera& camera, const PixelRect& viewport) {
    ViewFit fit = ViewFit::compute(viewport.w, viewport.h, camera.orthographicSize);
    if (!ensureTargets(fit.targetW, fit.targetH)) return false;
    ViewTransform view(fit, camera.transform().position());
    const Color& bg = camera.backgroundColor;
    SDL_SetRenderTarget(renderer_, world_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // The background's own alpha is ignored: the picture must be opaque, because drawFrame skips
    // its clear on that promise.
    SDL_SetRenderDrawColor(renderer_, channel(bg.r), channel(bg.g), channel(bg.b), 255);
    SDL_RenderClear(renderer_);

    std::vector<Sorted> sprites = sortedSprites();
    lightTextures_->beginFrame();
    if (const SceneLighting* lighting = currentLighting()) {
        drawSprites(sprites, view, Pass::Lit);
        paintLightMap(*lighting, view);
        SDL_SetRenderTarget(renderer_, world_);
        SDL_RenderCopy(renderer_, lightMap_, nullptr, nullptr);
        // Coming after the light map, unlit sprites keep their full colour, but they also cover
        // every lit sprite whatever the order of their layers.
        drawSprites(sprites, view, Pass::Unlit);
        if (lighting->grain > 0) drawGrain(lighting->grain);
    } else {
        drawSprites(sprites, view, Pass::All);
        applyUnlitBrightness();
    }

    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_Rect vp{viewport.x, viewport.y, viewport.w, viewport.h};
    SDL_RenderSetViewport(renderer_, &vp);
    // With no destination given, the copy is stretched over the viewport just set.
    SDL_RenderCopy(renderer_, world_, nullptr, nullptr);
    return true;
}

void RenderSystem::drawSprites(const std::vector<Sorted>& sprites, const ViewTransform& view, Pass pass) {
    for (const Sorted& s : sprites) {
        // An index past the end, as layerIndex gives for an empty layer list, counts as lit.
        bool lit = static_cast<std::size_t>(s.layer) >= layers_.size() || layers_[static_cast<std::size_t>(s.layer)].lit;
        if (pass == Pass::All || lit == (pass == Pass::Lit)) drawSprite(*s.sprite, view);
    }
}

void RenderSystem::drawSprite(const SpriteRenderer& r, const ViewTransform& view) {
    const Sprite* sprite = r.sprite.get();
    if (!sprite || !sprite->pixels || r.color.a <= 0) return;
    Vec3 origin = r.transform().transformPoint({0, 0, 0});
    Placement p = placementOf(r, origin);
    // An axis scaled to almost nothing would cover no pixels and has no dependable direction to
    // take a turn from.
    if (p.scaleX < 1e-4f || p.scaleY < 1e-4f) return;
    SpriteQuad q = layOut(*sprite, p, view.worldToTarget(origin.xy()));
    // Skips sprites wholly outside the target before a texture is fetched. The bounds of a turned
    // sprite are generous, so some pass that show nothing.
    if (q.bounds.x + q.bounds.w <= 0 || q.bounds.y + q.bounds.h <= 0 || q.bounds.x >= targetW_ || q.bounds.y >= targetH_)
        return;
    SDL_Texture* texture = spriteTextures_->get(sprite->pixels, q.mirrorX, q.mirrorY);
    if (!texture) return;

    bool tinted = !isWhite(r.color);
    // The texture is looked up by its pixels and may serve several sprites, so the tint is taken
    // off again after the copy; untinted sprites count on finding it white.
    if (tinted) {
        SDL_SetTextureColorMod(texture, channel(r.color.r), channel(r.color.g), channel(r.color.b));
        SDL_SetTextureAlphaMod(texture, channel(r.color.a));
    }
    // The angle is negated because SDL turns clockwise and p.turn is counter-clockwise. Turned
    // sprites get the unmirrored texture, so the flip is applied once.
    if (q.turned)
        SDL_RenderCopyExF(renderer_, texture, nullptr, &q.turnedRect, -p.turn, &q.pivot,
                          p.mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    else
        SDL_RenderCopy(renderer_, texture, nullptr, &q.bounds);
    if (tinted) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    ++spritesDrawn_;
}

void RenderSystem::paintLightMap(const SceneLighting& lighting, const ViewTransform& view) {
    float gain = 1 + brightness_;
    // Only positive brightness lifts. At 0.5 the gain is 1.5 and the lift 0.075, so an ambient of
    // 0.2 becomes 0.375; at -0.5 it is simply halved to 0.1.
    float lift = std::max(0.0f, brightness_) * kLitLift;
    const Color& a = lighting.ambient;
    SDL_SetRenderTarget(renderer_, lightMap_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, channel(a.r * gain + lift), channel(a.g * gain + lift), channel(a.b * gain + lift), 255);
    SDL_RenderClear(renderer_);
    for (const Light2D* light : lights_) drawLight(*light, view, gain);
    // Painted after the lights, the vignette acts on them as well as on the ambient. Unlit sprites
    // are drawn later and are not touched by it.
    if (lighting.vignette > 0)
        if (SDL_Texture* v = lightTextures_->vignette(targetW_, targetH_, lighting.vignette))
            SDL_RenderCopy(renderer_, v, nullptr, nullptr);
}

void RenderSystem::drawLight(const Light2D& light, const ViewTransform& view, float gain) {
    float strength = light.currentIntensity() * lightMultiplier_ * gain;
    float reach = light.radius * kPixelsPerUnit * LightTextures::reachFactor(strength);
    // Less than one step of an 8-bit channel, or less than half a pixel of reach, would not show.
    if (strength < 1.0f / 255.0f || reach < 0.5f) return;
    Vec2 at = view.worldToTarget(light.transform().position().xy());
    if (at.x + reach <= 0 || at.y + reach <= 0 || at.x - reach >= float(targetW_) || at.y - reach >= float(targetH_))
        return;
    // Up to 1 the colour scales the shape; beyond, a stronger shape is painted in full colour.
    float scale = std::min(1.0f, strength);
    // Always even, so half of it is a whole number: a reach of 20.3 gives a diameter of 42 and a
    // half of 21.
    int diameter = 2 * static_cast<int>(std::ceil(reach));
    LightTextures::Shape shape = light.kind == LightKind::Cone
                                     ? lightTextures_->cone(light.softness, light.angle, light.worldDirection(), strength, diameter)
                                     : lightTextures_->pool(light.softness, strength, diameter);
    if (!shape) return;
    const Color& c = light.color;
    // Set before every copy, so unlike a sprite's tint it need not be reset.
    SDL_SetTextureColorMod(shape.texture, channel(c.r * scale), channel(c.g * scale), channel(c.b * scale));
    // Whole pixels: a shape made at its drawn size is then a plain copy, of its lit part only.
    float half = float(diameter) / 2.0f;
    SDL_Rect square{int(std::lround(at.x - half)), int(std::lround(at.y - half)), diameter, diameter};
    SDL_Rect dst = square;
    if (diameter == shape.size) {
        dst = {square.x + shape.lit.x, square.y + shape.lit.y, shape.lit.w, shape.lit.h};
    } else {  // a light larger than any shape: the kept part scaled up with the square
        // For a diameter of 1000 and a shape of 500, k is 2, and a lit part starting at 30 lands
        // 60 pixels into the square.
        float k = float(diameter) / float(shape.size);
        dst = {square.x + int(std::lround(float(shape.lit.x) * k)), square.y + int(std::lround(float(shape.lit.y) * k)),
               int(std::lround(float(shape.lit.w) * k)), int(std::lround(float(shape.lit.h) * k))};
    }
    SDL_RenderCopy(renderer_, shape.texture, nullptr, &dst);
}

void RenderSystem::applyUnlitBrightness() {
    float gain = 1 + brightness_;
    if (gain == 1) return;
    // Multiplying can only darken, since a channel stops at full, so brightening adds grey
    // instead. Brightness -0.5 multiplies by 128/255; 0.5 adds 32 to each channel.
    if (gain < 1) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_MOD);
        SDL_SetRenderDrawColor(renderer_, channel(gain), channel(gain), channel(gain), 255);
    } else {
        Uint8 lift = channel((gain - 1) * kUnlitLift);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_ADD);
        SDL_SetRenderDrawColor(renderer_, lift, lift, lift, 255);
    }
    SDL_RenderFillRect(renderer_, nullptr);
    // Puts back the mode drawWorld had set, so later fills are not blended.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
}

void RenderSystem::drawGrain(float strength) {
    SDL_Texture* grain = lightTextures_->grain(strength);
    if (!grain) return;
    constexpr int n = LightTextures::kGrainSize;
    std::uint64_t frame = Time::frameCount();
    // Different salts keep the two offsets from being equal, which would slide the grain along a
    // diagonal.
    int ox = grainOffset(frame, 0), oy = grainOffset(frame, 7);
    // Starting at minus the offset puts the first tile partly outside, so no strip is left bare.
    // With tiles of 128 and an offset of 50, a 300-pixel row has tiles at -50, 78 and 206.
    for (int y = -oy; y < targetH_; y += n)
        for (int x = -ox; x < targetW_; x += n) {
            SDL_Rect dst{x, y, n, n};
            SDL_RenderCopy(renderer_, grain, nullptr, &dst);
        }
}

void RenderSystem::drawScreenLayers(const PixelRect& viewport) {
    if (screenLayers_.empty()) return;
    // Sorting a copy keeps the registration order, which the stable sort uses for equal
    // screenOrder values, and lets a layer register another while drawing.
    std::vector<ScreenLayer*> layers = screenLayers_;
    std::stable_sort(layers.begin(), layers.end(),
                     [](const ScreenLayer* a, const ScreenLayer* b) { return a->screenOrder() < b->screenOrder(); });
    SDL_Rect vp{viewport.x, viewport.y, viewport.w, viewport.h};
    for (ScreenLayer* layer : layers) {
        // Set again for each layer, as the one before may have changed the viewport or blend mode.
        SDL_RenderSetViewport(renderer_, &vp);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        layer->drawScreen(renderer_, viewport.w, viewport.h);
    }
}

// ---- pictures ----

SDL_Surface* RenderSystem::readBack() {
    // Returns a new surface that the caller must free, or null on failure. A window's picture has
    // to be read before it is presented, since SDL does not keep the back buffer's contents
    // afterwards.
    if (!renderer_) return nullptr;
    // SDL may hold drawing commands in a queue; this carries them out before the pixels are read.
    SDL_RenderFlush(renderer_);
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_SetRenderTarget(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out->pixels, out->pitch) != 0) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    return out;
}

PixelImage RenderSystem::capture() {
    PixelImage image;
    SDL_Surface* s = readBack();
    // A failed read gives an image of 0 by 0.
    if (!s) return image;
    image.width = s->w;
    image.height = s->h;
    image.rgba.resize(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
    for (int y = 0; y < s->h; ++y) {
        // Rows are found by pitch, in bytes, because a surface row may be longer than its pixels.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
        // Moves alpha from the top byte to the bottom one: 0xFF112233 becomes 0x112233FF, the
        // layout PixelImage uses.
        for (int x = 0; x < s->w; ++x) image.rgba[static_cast<std::size_t>(y * s->w + x)] = (row[x] << 8) | (row[x] >> 24);
    }
    SDL_FreeSurface(s);
    return image;
}

bool RenderSystem::writePng(const std::string& file, std::string& error) {
    SDL_Surface* s = readBack();
    if (!s) {
        error = file + ": cannot read the picture back: " + SDL_GetError();
        return false;
    }
    bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    if (!ok) error = file + ": cannot be written: " + IMG_GetError();
    SDL_FreeSurface(s);
    return ok;
}

bool RenderSystem::requestScreenshot(const std::string& file, std::string& error) {
    std::filesystem::path folder = std::filesystem::path(file).parent_path();
    std::error_code ec;
    // A bare file name has no parent folder and is accepted. The error_code form reports a failed
    // lookup as false and does not throw.
    if (file.empty() || (!folder.empty() && !std::filesystem::is_directory(folder, ec))) {
        error = "screenshot: \"" + file + "\": no such folder";
        return false;
    }
    // Only queued here: render writes the file after its next drawing, so a failure to write goes
    // to stderr and not to this caller.
    pendingScreenshots_.push_back(file);
    return true;
}

bool RenderSystem::saveScreenshot(const std::string& file, std::string& error) {
    if (!renderer_) {
        error = file + ": no renderer to draw with";
        return false;
    }
    // Draws a fresh frame at once, which also works offscreen, where render may have skipped
    // drawing; queued screenshots stay queued.
    drawFrame();
    return writePng(file, error);
}

}  // namespace vk
