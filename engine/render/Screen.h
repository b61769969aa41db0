#pragma once
// The screen the game draws on: its size, the requested resolution and full screen.
#include <functional>

#include "engine/core/Math.h"
#include "engine/render/ViewFit.h"

namespace vk {

/// Screen pixels are those of the game's viewport: the drawable area of the window (or the
/// offscreen image), less the bars that keep a requested aspect ratio.
class Screen {
public:
    /// The viewport's width in pixels.
    static int width();
    /// The viewport's height in pixels.
    static int height();
    /// Asks for a resolution: the picture keeps its aspect ratio (letterboxed in the window), and
    /// the window goes full screen or back when the platform allows it.
    static void setResolution(int width, int height, bool fullScreen);
    /// The whole drawable area (the window or the device's screen), bars included.
    static int outputWidth();
    static int outputHeight();
    /// True while the window covers the display.
    static bool fullScreen();

    /// The viewport within the whole drawable area, in its pixels (y down).
    static PixelRect viewport();
    /// A drawable-area pixel (y down, from the top-left) as a screen point (y up, from the
    /// viewport's bottom-left), as pointers need it.
    static Vec2 outputToScreen(Vec2 outputPixel);

    // The platform's side.
    /// The size of the whole drawable area, set by the renderer every frame.
    static void setOutputSize(int width, int height);
    /// Called with the full-screen wish of setResolution; the platform decides.
    static void setFullScreenHandler(std::function<void(bool)> handler);
    /// The platform reports whether the window is full screen.
    static void noteFullScreen(bool on);
    /// Back to a 1280 x 720 output with no request (tests).
    static void reset();
};

}  // namespace vk
