#pragma once
// The soft shapes the light map is painted with, generated at the size they are drawn (a plain
// copy is the fast path in software) and kept while they are in use.
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include <SDL_rect.h>

struct SDL_Renderer;
struct SDL_Texture;

namespace vk {

class LightTextures {
public:
    static constexpr int kGrainSize = 64;       ///< texels across the grain tile
    static constexpr float kMaxStrength = 8;    ///< the strongest light a shape paints
    static constexpr int kStrengthSteps = 4;    ///< cached shapes per unit of strength above 1
    static constexpr int kMaxDiameter = 1024;   ///< larger lights are painted scaled up
    static constexpr int kDirectionStep = 3;    ///< degrees between cached cone directions

    explicit LightTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~LightTextures();
    LightTextures(const LightTextures&) = delete;
    LightTextures& operator=(const LightTextures&) = delete;

    /// A light's shape: a square of `size` texels, of which only `lit` (the part that is not
    /// black) is kept in `texture`. Black adds nothing, and a cone is mostly black around it.
    struct Shape {
        SDL_Texture* texture = nullptr;
        int size = 0;
        SDL_Rect lit{};
        explicit operator bool() const { return texture != nullptr; }
    };

    /// Starts a frame: shapes unused for a while are dropped.
    void beginFrame();
    /// A round pool of `diameter` texels, white at the centre, reaching 0 at the rim, for a light
    /// of `strength` >= 1 (additive blend).
    Shape pool(float softness, float strength, int diameter);
    /// A cone with its apex at the square's centre, opening towards `direction` (degrees
    /// counter-clockwise from +x, y up), of `diameter` texels (additive blend).
    Shape cone(float softness, float angleDegrees, float direction, float strength, int diameter);
    /// A frame of width x height darkening towards the corners by `strength` (multiplying blend).
    SDL_Texture* vignette(int width, int height, float strength);
    /// A tile of sparse light and dark specks whose opacity is `strength` at most (alpha blend).
    SDL_Texture* grain(float strength);

    /// The brightness 0..1 of a light of strength 1 at `distance` (0 centre, 1 rim).
    static float poolProfile(float distance, float softness);
    /// The profile of a stronger light: 1 - (1 - v)^strength, brighter towards the rim.
    static float strengthen(float value, float strength);
    /// The strength a shape is actually painted with: `strength` rounded to a cached step.
    static float shapeStrength(float strength);
    /// How much further than its radius a light of `strength` reaches. Saturating alone would
    /// pile the fall-off up into a hard rim; reaching further keeps a stronger pool soft.
    static float reachFactor(float strength);
    /// How many light shapes are cached.
    std::size_t shapeCount() const { return shapes_.size(); }

private:
    using Key = std::tuple<int, int, int, int, int, int>;  ///< kind, softness, angle, direction, strength, size
    struct Kept {
        Shape shape;
        std::uint64_t lastUsed = 0;
    };
    const Shape* find(const Key& key);
    Shape keep(const Key& key, const std::vector<std::uint32_t>& square, int size);
    SDL_Texture* upload(const std::uint32_t* argb, int width, int height, int pitchPixels, int blendMode);

    SDL_Renderer* renderer_;
    std::map<Key, Kept> shapes_;
    std::uint64_t frame_ = 0;
    SDL_Texture* vignette_ = nullptr;
    std::tuple<int, int, int> vignetteKey_{0, 0, -1};
    SDL_Texture* grain_ = nullptr;
    int grainKey_ = -1;
};

}  // namespace vk
