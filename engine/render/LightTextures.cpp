/*
 * Paints light shapes as grey texels on the CPU, uploads them as SDL textures and caches them
 * under rounded parameters. pool() and cone() build a key, try find(), and on a miss paint the
 * square and pass it to keep(), which crops and stores it. beginFrame() advances the frame count
 * that find() and keep() stamp on shapes, and drops stale ones by it. The vignette and the grain
 * are cached singly and replaced when their parameters change. The object owns its textures, so
 * callers must not destroy the ones they get.
 */
#include "engine/render/LightTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Math.h"

namespace vk {
namespace {

constexpr int kSoftnessSteps = 16;
constexpr int kAngleStep = 5;           ///< degrees between cached cone openings
constexpr std::uint64_t kKeepFrames = 120;  ///< a shape unused this long is dropped
constexpr std::size_t kFewShapes = 32;      ///< below this many nothing is dropped
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
constexpr std::uint32_t kBlack = 0xff000000u;

// Opaque grey: 0.5 rounds to 128 and gives 0xff808080.
std::uint32_t grey(float v) {
    auto c = static_cast<std::uint32_t>(std::lround(clamp01(v) * 255.0f));
    return 0xff000000u | (c << 16) | (c << 8) | c;
}

// Rounding makes near-equal values share a texture: softness 0.8 becomes key 13, which
// softnessOf() turns back into 0.8125.
int softnessKey(float softness) { return static_cast<int>(std::lround(clamp01(softness) * kSoftnessSteps)); }
float softnessOf(int key) { return float(key) / kSoftnessSteps; }
// The keys run from 4 to 32, as the strength is held to 1..8 first; 2.6 gives key 10, painted as
// 2.5.
int strengthKey(float strength) { return static_cast<int>(std::lround(LightTextures::shapeStrength(strength) * LightTextures::kStrengthSteps)); }
float strengthOf(int key) { return float(key) / LightTextures::kStrengthSteps; }

/// Paints a square of `size` texels; `value` gets each texel centre's offset from the middle in
/// units of the radius, x right and y up.
template <class Fn>
std::vector<std::uint32_t> paintShape(int size, Fn value) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    float half = float(size) / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            px[static_cast<std::size_t>(y * size + x)] = grey(value((x + 0.5f - half) / half, (half - y - 0.5f) / half));
    return px;
}

}  // namespace

LightTextures::~LightTextures() {
    for (auto& [key, kept] : shapes_) SDL_DestroyTexture(kept.shape.texture);
    if (vignette_) SDL_DestroyTexture(vignette_);
    if (grain_) SDL_DestroyTexture(grain_);
}

float LightTextures::poolProfile(float distance, float softness) {
    if (distance >= 1) return 0;
    float core = 1 - clamp01(softness);
    // Also covers softness 0: the core is then 1, so the division by 1 - core is not reached.
    if (distance <= core) return 1;
    // A smooth step down: the picture is not linear light, so a gentler edge reads as a soft pool.
    float t = (distance - core) / (1 - core);
    // Softness 0.8 has a core of 0.2; at distance 0.6, t is 0.5 and so is the brightness.
    return 1 - t * t * (3 - 2 * t);
}

float LightTextures::strengthen(float value, float strength) {
    // Strength 2 lifts 0.5 to 0.75, while 0 and 1 stay where they are.
    return strength <= 1 ? value : 1 - std::pow(1 - clamp01(value), strength);
}

float LightTextures::shapeStrength(float strength) {
    float clamped = std::clamp(strength, 1.0f, kMaxStrength);
    return std::round(clamped * kStrengthSteps) / kStrengthSteps;
}

// Strength 8, the most a shape is painted with, reaches twice the radius.
float LightTextures::reachFactor(float strength) { return strength <= 1 ? 1 : std::cbrt(shapeStrength(strength)); }

void LightTextures::beginFrame() {
    ++frame_;
    if (shapes_.size() < kFewShapes) return;
    for (auto it = shapes_.begin(); it != shapes_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.shape.texture);
            // erase() returns the next entry, since the erased iterator can't be advanced.
            it = shapes_.erase(it);
        } else {
            ++it;
        }
    }
}

const LightTextures::Shape* LightTextures::find(const Key& key) {
    auto it = shapes_.find(key);
    if (it == shapes_.end()) return nullptr;
    // The fresh stamp keeps a shape in use from being dropped by beginFrame().
    it->second.lastUsed = frame_;
    return &it->second.shape;
}

LightTextures::Shape LightTextures::keep(const Key& key, const std::vector<std::uint32_t>& square, int size) {
    // The bounds of the texels that are not black.
    int x0 = size, y0 = size, x1 = -1, y1 = -1;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (square[static_cast<std::size_t>(y * size + x)] != kBlack) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    Shape shape;
    shape.size = size;
    if (x1 < 0) return shape;  // nothing lit: nothing to draw
    shape.lit = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    // Starts at the first lit texel but steps by the full square's width, so each row skips the
    // texels outside the crop.
    shape.texture = upload(square.data() + y0 * size + x0, shape.lit.w, shape.lit.h, size, SDL_BLENDMODE_ADD);
    // A failed upload isn't cached, so the next request tries again.
    if (shape.texture) shapes_[key] = {shape, frame_};
    return shape;
}

SDL_Texture* LightTextures::upload(const std::uint32_t* argb, int width, int height, int pitchPixels, int blendMode) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t) return nullptr;
    // SDL wants the pitch in bytes, and an ARGB8888 texel has four.
    SDL_UpdateTexture(t, nullptr, argb, pitchPixels * 4);
    SDL_SetTextureBlendMode(t, static_cast<SDL_BlendMode>(blendMode));
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

LightTextures::Shape LightTextures::pool(float softness, float strength, int diameter) {
    int size = std::clamp(diameter, 2, kMaxDiameter);
    Key key{0, softnessKey(softness), 0, 0, strengthKey(strength), size};
    if (const Shape* kept = find(key)) return *kept;
    // Painting from the key's values, not the arguments, makes the shape the same whichever caller
    // asked first.
    float s = softnessOf(std::get<1>(key)), k = strengthOf(std::get<4>(key));
    auto px = paintShape(size, [&](float dx, float dy) { return strengthen(poolProfile(std::hypot(dx, dy), s), k); });
    return keep(key, px, size);
}

LightTextures::Shape LightTextures::cone(float softness, float angleDegrees, float direction, float strength, int diameter) {
    int size = std::clamp(diameter, 2, kMaxDiameter);
    // An opening of 60 gives key 12; one of 2 would round to 0, so it is raised to 1, a cone of 5
    // degrees.
    int angleKey = std::clamp(static_cast<int>(std::lround(angleDegrees / kAngleStep)), 1, 360 / kAngleStep);
    int directionKey = static_cast<int>(std::lround(direction / kDirectionStep)) % (360 / kDirectionStep);
    // C++ remainders keep the sign: -90 degrees gives -30, which becomes 90, the key for 270
    // degrees.
    if (directionKey < 0) directionKey += 360 / kDirectionStep;
    Key key{1, softnessKey(softness), angleKey, directionKey, strengthKey(strength), size};
    if (const Shape* kept = find(key)) return *kept;
    float s = softnessOf(std::get<1>(key)), k = strengthOf(std::get<4>(key));
    float half = float(angleKey * kAngleStep) / 2.0f;
    float edge = std::max(0.1f, s * 0.5f);  // the fraction of the half-angle that fades out
    float ax = std::cos(float(directionKey * kDirectionStep) / kDegrees);
    float ay = std::sin(float(directionKey * kDirectionStep) / kDegrees);
    auto px = paintShape(size, [&](float dx, float dy) {
        // Cross and dot product with the axis give the angle off it, with no wrap-around at 180
        // degrees to handle.
        float off = std::abs(std::atan2(ax * dy - ay * dx, ax * dx + ay * dy)) * kDegrees;
        float across = off / half;  // 0 on the axis, 1 at the cone's side
        // With softness 0.5 the edge is 0.25, so a texel at 0.9 of the half-angle gets 0.1 / 0.25
        // = 0.4.
        float sideFade = across >= 1 ? 0 : (across <= 1 - edge ? 1 : (1 - across) / edge);
        return strengthen(sideFade * poolProfile(std::hypot(dx, dy), s), k);
    });
    return keep(key, px, size);
}

SDL_Texture* LightTextures::vignette(int width, int height, float strength) {
    std::tuple<int, int, int> key{width, height, static_cast<int>(std::lround(clamp01(strength) * 100))};
    // Testing the texture as well as the key makes a failed upload be tried again.
    if (vignette_ && key == vignetteKey_) return vignette_;
    if (vignette_) SDL_DestroyTexture(vignette_);
    float k = float(std::get<2>(key)) / 100.0f;
    std::vector<std::uint32_t> px(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float nx = (x + 0.5f) / width * 2 - 1, ny = (y + 0.5f) / height * 2 - 1;
            float r = std::sqrt(nx * nx + ny * ny);  // 1 at the middle of an edge, 1.41 in a corner
            // The darkening starts at 0.45 and is full at 1.41, the corner, where the factor is 1
            // - k.
            float t = clamp01((r - 0.45f) / 0.96f);
            px[static_cast<std::size_t>(y * width + x)] = grey(1 - k * t * t);
        }
    vignette_ = upload(px.data(), width, height, width, SDL_BLENDMODE_MOD);
    vignetteKey_ = key;
    return vignette_;
}

SDL_Texture* LightTextures::grain(float strength) {
    int key = static_cast<int>(std::lround(clamp01(strength) * 100));
    if (grain_ && key == grainKey_) return grain_;
    if (grain_) SDL_DestroyTexture(grain_);
    // The strength is baked into the alpha, and half the texels are clear: software blits skip
    // clear texels quickly, and a modulated alpha would take the slow path.
    constexpr int n = kGrainSize;
    std::vector<std::uint32_t> px(n * n);
    // Must not be zero, as xorshift would then yield nothing but zeros.
    std::uint32_t seed = 0x9e3779b9u;
    for (auto& p : px) {
        seed ^= seed << 13, seed ^= seed >> 17, seed ^= seed << 5;  // xorshift: the same grain every run
        bool speck = (seed & 1u) == 0;
        bool light = (seed & 2u) != 0;
        // Takes other bits than the two tests above. At strength 0.3 the key is 30 and the highest
        // alpha 76.
        auto alpha = static_cast<std::uint32_t>(float((seed >> 8) & 0xffu) * float(key) / 100.0f);
        p = speck ? (alpha << 24) | (light ? 0xffffffu : 0u) : 0u;
    }
    grain_ = upload(px.data(), n, n, n, SDL_BLENDMODE_BLEND);
    // Replaces the linear filter set by upload(), which would blur the specks when scaled.
    if (grain_) SDL_SetTextureScaleMode(grain_, SDL_ScaleModeNearest);
    grainKey_ = key;
    return grain_;
}

}  // namespace vk
