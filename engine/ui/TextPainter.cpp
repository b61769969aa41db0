#include "engine/ui/TextPainter.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace vk {
namespace {

/// Rendered lines and settings unused for this many draws are dropped.
constexpr std::uint64_t kCacheFrames = 300;

std::string faceKey(const FontFace& face, int pixelSize) {
    return face.file + "#" + std::to_string(face.index) + "@" + std::to_string(pixelSize);
}

/// True if `font` has a glyph for every character of `text` (line breaks aside).
bool coversAll(TTF_Font* font, const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 1;
        Uint32 code = length == 1 ? byte : byte & (0x7F >> length);
        for (int k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += length;
        if (code != '\n' && code != '\r' && !TTF_GlyphIsProvided32(font, code)) return false;
    }
    return true;
}

int widthOf(TTF_Font* font, std::string_view text) {
    if (text.empty()) return 0;
    int w = 0, h = 0;
    return TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h) == 0 ? w : 0;
}

}  // namespace

TextPainter::TextPainter() {
    if (!TTF_WasInit() && TTF_Init() != 0) std::fprintf(stderr, "vornik: text: %s\n", TTF_GetError());
}

TextPainter::~TextPainter() {
    // Line textures belong to their renderer, which frees them with itself.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

const std::string* TextPainter::fontFile(const std::string& file) {
    // FreeType reads a font in many small seeks and reads, which through stdio cost more than a
    // small font file does to hold; a large one (a CJK outline font) is read from its file.
    constexpr std::uintmax_t kHeldBytes = 8u << 20;
    auto [it, fresh] = fontFiles_.try_emplace(file);
    if (fresh) {
        std::error_code ec;
        std::uintmax_t size = std::filesystem::file_size(file, ec);
        bool read = false;
        if (!ec && size <= kHeldBytes) it->second = Resources::readText(file, &read);
        if (!read) it->second.clear();
    }
    return it->second.empty() ? nullptr : &it->second;
}

_TTF_Font* TextPainter::open(const FontFace& face, int pixelSize) {
    std::string key = faceKey(face, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = nullptr;
    if (const std::string* bytes = fontFile(face.file))
        font = TTF_OpenFontIndexRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, pixelSize,
                                   face.index);
    else
        font = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
    if (!font) Log::debug("text: cannot open " + face.file + ": " + TTF_GetError());
    fonts_[key] = font;  // a failure is remembered too, so it is not retried every frame
    return font;
}

const Font* TextPainter::fontOf(const Text& text) {
    if (text.font) return text.font.get();
    if (!defaultLooked_) {
        defaultLooked_ = true;
        std::string error;
        defaultFont_ = Resources::load<Font>(kDefaultFontName, &error);
        if (!defaultFont_) Log::debug("text: " + error);
    }
    return defaultFont_.get();
}

const TextSetting& TextPainter::set(const Text& text, float areaWidth, float pixelsPerUnit) {
    static const TextSetting none;
    const Font* font = fontOf(text);
    if (!font) return none;
    int wanted = std::max(1, static_cast<int>(std::lround(text.fontSize * pixelsPerUnit)));
    const int multiple = std::max(1, text.pixelScale);
    std::string key = font->name + "\x1f" + std::to_string(wanted) + "x" + std::to_string(multiple) + "\x1f" +
                      std::to_string(text.wrap ? static_cast<int>(areaWidth) : 0) + "\x1f" + text.text;
    auto found = settings_.find(key);
    if (found != settings_.end()) {
        found->second.lastUsed = frame_;
        return found->second.setting;
    }
    TextSetting s;
    if (const auto& face = font->face()) {
        // A bitmap face keeps square pixels by whole-number scales, never above the size asked
        // for, so a text laid out to fit its board fits at every window size. Below its own size
        // it cannot shrink: the smooth fallback, if there is one, takes over.
        s.bitmap = !face->scalable();
        s.scale = s.bitmap ? wanted / face->pixelSize : 1;
        if (s.scale >= 1 || !font->fallbackFace())
            s.font = open(*face, s.bitmap ? face->pixelSize : wanted * multiple);
        s.scale = std::max(1, s.scale) * (s.bitmap ? multiple : 1);
    }
    // The smooth fallback sets, at the size asked for, text that the first family lacks
    // characters for and it has them all; or anything when the first family is missing.
    if ((!s.font || !coversAll(s.font, text.text)) && font->fallbackFace()) {
        TTF_Font* fallback = open(*font->fallbackFace(), wanted * multiple);
        if (fallback && (!s.font || coversAll(fallback, text.text))) {
            s.font = fallback;
            s.bitmap = false;
            s.scale = 1;
        }
    }
    if (s.font) {
        s.lineSkip = TTF_FontLineSkip(s.font);
        s.height = TTF_FontHeight(s.font);
        int maxWidth = text.wrap ? static_cast<int>(areaWidth / s.scale) : 0;
        if (text.wrap && maxWidth < 1) maxWidth = 1;
        TTF_Font* f = s.font;
        s.lines = breakLines(text.text, maxWidth, [f](std::string_view run) { return widthOf(f, run); });
    }
    Setting& entry = settings_[key];
    entry = Setting{std::move(s), frame_};
    return entry.setting;
}

TextPainter::Line* TextPainter::line(SDL_Renderer* renderer, const TextSetting& setting, const std::string& text) {
    std::string key = std::to_string(reinterpret_cast<std::uintptr_t>(setting.font)) + "\x1f" + text;
    if (auto it = lines_.find(key); it != lines_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = setting.bitmap ? TTF_RenderUTF8_Solid(setting.font, text.c_str(), white)
                                          : TTF_RenderUTF8_Blended(setting.font, text.c_str(), white);
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    Line made{texture, surface->w, surface->h, frame_};
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return &(lines_[key] = made);
}

void TextPainter::draw(SDL_Renderer* renderer, const Text& text, const PixelArea& area, float pixelsPerUnit,
                       Color color) {
    const TextSetting& s = set(text, area.w, pixelsPerUnit);
    if (!s.font || s.lines.empty()) return;
    float step = s.lineSkip * s.scale * text.lineSpacing;
    float block = step * static_cast<float>(s.lines.size() - 1) + s.height * s.scale;
    int anchor = static_cast<int>(text.alignment);
    int column = anchor % 3, row = anchor / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    float y = area.y + (area.h - block) * 0.5f * static_cast<float>(row);
    for (const std::string& l : s.lines) {
        Line* rendered = l.empty() ? nullptr : line(renderer, s, l);
        if (rendered) {
            float w = static_cast<float>(rendered->w * s.scale), h = static_cast<float>(rendered->h * s.scale);
            float x = area.x + (area.w - w) * 0.5f * static_cast<float>(column);
            SDL_FRect dst{std::round(x), std::round(y), w, h};
            SDL_SetTextureColorMod(rendered->texture, Uint8(clamp01(color.r) * 255 + 0.5f),
                                   Uint8(clamp01(color.g) * 255 + 0.5f), Uint8(clamp01(color.b) * 255 + 0.5f));
            SDL_SetTextureAlphaMod(rendered->texture, Uint8(clamp01(color.a) * 255 + 0.5f));
            SDL_RenderCopyF(renderer, rendered->texture, nullptr, &dst);
        }
        y += step;
    }
}

void TextPainter::endFrame() {
    ++frame_;
    std::erase_if(settings_, [this](const auto& e) { return frame_ - e.second.lastUsed > kCacheFrames; });
    std::erase_if(lines_, [this](const auto& e) {
        if (frame_ - e.second.lastUsed <= kCacheFrames) return false;
        SDL_DestroyTexture(e.second.texture);
        return true;
    });
}

void TextPainter::releaseTextures() {
    for (auto& [key, l] : lines_) SDL_DestroyTexture(l.texture);
    lines_.clear();
}

}  // namespace vk
