/*
 * Keeps one program-wide record of the drawable area, the requested aspect ratio and the
 * full-screen flag. The viewport is worked out from it on every query, so a new output size or
 * request shows in the very next call.
 */
#include "engine/render/Screen.h"

namespace vk {
namespace {

struct ScreenState {
    int outputW = 1280, outputH = 720;
    int aspectW = 0, aspectH = 0;  ///< the requested resolution's terms; 0 for none
    bool fullScreen = false;
    std::function<void(bool)> fullScreenHandler;
};

ScreenState& state() {
    static ScreenState s;
    return s;
}

}  // namespace

int Screen::width() { return viewport().w; }
int Screen::height() { return viewport().h; }

void Screen::setResolution(int width, int height, bool fullScreen) {
    ScreenState& s = state();
    bool valid = width > 0 && height > 0;
    s.aspectW = valid ? width : 0;
    s.aspectH = valid ? height : 0;
    // This only passes the wish on; the fullScreen flag changes when noteFullScreen reports the
    // result.
    if (s.fullScreenHandler) s.fullScreenHandler(fullScreen);
}

int Screen::outputWidth() { return state().outputW; }
int Screen::outputHeight() { return state().outputH; }

bool Screen::fullScreen() { return state().fullScreen; }

PixelRect Screen::viewport() {
    const ScreenState& s = state();
    return letterbox(s.outputW, s.outputH, s.aspectW, s.aspectH);
}

Vec2 Screen::outputToScreen(Vec2 outputPixel) {
    PixelRect v = viewport();
    // A 1280 x 720 output with a 4:3 request has a 960 x 720 viewport at x = 160, so output pixel
    // (160, 720) becomes (0, 0).
    return {outputPixel.x - float(v.x), float(v.y + v.h) - outputPixel.y};
}

void Screen::setOutputSize(int width, int height) {
    state().outputW = width > 0 ? width : 1;
    state().outputH = height > 0 ? height : 1;
}

void Screen::setFullScreenHandler(std::function<void(bool)> handler) { state().fullScreenHandler = std::move(handler); }

void Screen::noteFullScreen(bool on) { state().fullScreen = on; }

void Screen::reset() { state() = ScreenState{}; }

}  // namespace vk
