// Pixel-art sheets (content/sprites/*.px) with the game's palettes, and palette files themselves.
#include "engine/render/PixelArt.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const vk::PaletteLookup palettes = vk::paletteFolder(VORNIK_CONTENT_SOURCE "/sprites/palettes");
    const std::string_view input = vkfuzz::text(data, size);
    vk::parsePixelSheet(input, "fuzz.px", palettes);
    vk::parsePalette(input, "fuzz.pal");
    return 0;
}
