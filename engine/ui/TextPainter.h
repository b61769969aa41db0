#pragma once
// Drawing interface texts with SDL_ttf: fonts, wrapped lines and a cache of rendered lines.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Font.h"

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace vk {

class Text;

/// An area of the output in its own pixels: top-left corner, y down.
struct PixelArea {
    float x = 0, y = 0, w = 0, h = 0;
};

/// How a text is set: the face, the whole-number scale of a bitmap face (never above the size
/// asked for) and the lines.
struct TextSetting {
    _TTF_Font* font = nullptr;
    bool bitmap = false;  ///< drawn solid and scaled by `scale`; else smooth at its size
    int scale = 1;
    int lineSkip = 0;     ///< unscaled
    int height = 0;       ///< unscaled
    std::vector<std::string> lines;
};

class TextPainter {
public:
    TextPainter();
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    /// Sets `text` for a rectangle of `areaWidth` output pixels at `pixelsPerUnit` output
    /// pixels per canvas unit; nullopt-like (font null) when no font can be opened.
    const TextSetting& set(const Text& text, float areaWidth, float pixelsPerUnit);
    /// Draws the text into `area` with `color` (its canvas groups' alpha already applied).
    void draw(SDL_Renderer* renderer, const Text& text, const PixelArea& area, float pixelsPerUnit, Color color);
    /// Ages the caches; lines and layouts not used for a while are dropped.
    void endFrame();
    /// Destroys every cached line texture (before their renderer goes away).
    void releaseTextures();
    /// Forgets the line textures without destroying them: their renderer is gone already.
    void forgetTextures() { lines_.clear(); }

private:
    struct Line {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::uint64_t lastUsed = 0;
    };
    struct Setting {
        TextSetting setting;
        std::uint64_t lastUsed = 0;
    };

    /// The bytes of a small font file, read once; nullptr for a large or unreadable one.
    const std::string* fontFile(const std::string& file);
    _TTF_Font* open(const FontFace& face, int pixelSize);
    const Font* fontOf(const Text& text);
    Line* line(SDL_Renderer* renderer, const TextSetting& setting, const std::string& text);

    std::unordered_map<std::string, std::string> fontFiles_;  ///< the bytes of small font files; outlive the fonts
    std::unordered_map<std::string, _TTF_Font*> fonts_;
    std::unordered_map<std::string, Setting> settings_;
    std::unordered_map<std::string, Line> lines_;
    AssetRef<Font> defaultFont_;
    bool defaultLooked_ = false;
    std::uint64_t frame_ = 0;
};

}  // namespace vk
