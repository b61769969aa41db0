#pragma once
// A sprite: one frame of pixel art with its pivot, loaded by resource name "sheet" or "sheet/frame".
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/render/PixelArt.h"

namespace vk {

struct Sprite {
    std::string name;                          ///< the resource name it was loaded by
    std::shared_ptr<const PixelImage> pixels;  ///< CPU pixels; the renderer makes textures from them
    int pivotX = 0, pivotY = 0;                ///< pixels, from the left and from the bottom

    float widthUnits() const { return pixels ? pixels->width / float(kPixelsPerUnit) : 0.0f; }
    float heightUnits() const { return pixels ? pixels->height / float(kPixelsPerUnit) : 0.0f; }
};

template <>
struct AssetTraits<Sprite> {
    static constexpr const char* folder = "sprites";
    static constexpr std::string_view extensions[] = {".px", ".png"};
    static std::shared_ptr<Sprite> load(const std::filesystem::path& file, std::string_view name, std::string& error);
};

}  // namespace vk
