#pragma once
// An interface text: lines of text in a font, aligned and wrapped in the object's rectangle.
#include <string>

#include "engine/assets/Resources.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace vk {

/// Where the block of lines sits in the rectangle, and how each line aligns.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

/// Line breaks may be written "\n" or "\r\n". The size is in canvas units, like the
/// rectangle; a bitmap font is drawn at the whole multiple of its own size nearest to it.
/// Lines that do not fit the rectangle's height still draw (nothing is clipped).
class Text final : public Graphic {
public:
    std::string text;
    AssetRef<Font> font;  ///< none: the resource "Default"
    int fontSize = 32;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;         ///< wrap lines to the rectangle's width
    float lineSpacing = 1.0f; ///< a multiple of the font's line height
    /// Draws the text this many times as large as `fontSize` alone would: a bitmap face at
    /// exactly that multiple of its pixels (large text), a smooth one at that multiple of the size.
    int pixelScale = 1;
};

}  // namespace vk
