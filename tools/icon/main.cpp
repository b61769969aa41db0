// vornik-icon SHEET.px FRAME SIZE OUT.png
// Writes a square icon of one frame of a sheet, as the game's window shows it: the frame's opaque
// part centred, scaled up crisply or averaged down to SIZE pixels.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "engine/render/PixelArt.h"
#include "engine/render/PixelIcon.h"

int main(int argc, char** argv) {
    int size = 0;
    if (argc != 5 || std::from_chars(argv[3], argv[3] + std::strlen(argv[3]), size).ec != std::errc() ||
        size < 1 || size > 1024) {
        std::fprintf(stderr, "usage: vornik-icon SHEET.px FRAME SIZE OUT.png   (SIZE 1 to 1024)\n");
        return 2;
    }
    vk::ParseResult result = vk::loadPixelSheet(argv[1]);
    if (!result.ok()) {
        std::fprintf(stderr, "%s\n", result.error.describe().c_str());
        return 1;
    }
    const vk::PixelFrame* frame = result.sheet->frame(argv[2]);
    if (!frame) {
        std::fprintf(stderr, "%s has no frame \"%s\"\n", argv[1], argv[2]);
        return 1;
    }
    vk::PixelImage icon = vk::pixelIcon(frame->image, size);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), size, size, 32, size * 4,
                                                              SDL_PIXELFORMAT_RGBA8888);
    if (!surface || IMG_SavePNG(surface, argv[4]) != 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", argv[4], SDL_GetError());
        return 1;
    }
    SDL_FreeSurface(surface);
    return 0;
}
