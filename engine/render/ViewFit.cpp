/*
 * Places a picture of fixed aspect in an output, sizes the world picture for a viewport, and
 * converts between world units, art pixels and screen pixels. ViewFit::compute supplies the sizes
 * and scales that ViewTransform then applies around the camera. World and screen y grow upward but
 * target y grows downward, so the conversions flip it.
 */
#include "engine/render/ViewFit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/PixelArt.h"

namespace vk {
namespace {

/// The frame shows an eighth more than twice the orthographic size: the margin above and below
/// the asked-for height that scenes are laid out with (640 x 360 art pixels at 16:9 for a size of 5).
constexpr double kFrameMargin = 1.125;

}  // namespace

PixelRect letterbox(int outputW, int outputH, int aspectW, int aspectH) {
    if (aspectW <= 0 || aspectH <= 0 || outputW <= 0 || outputH <= 0) return {0, 0, std::max(0, outputW), std::max(0, outputH)};
    std::int64_t w = outputW;
    // Tries the full width first and falls back to the full height if that is too tall. A 1000 x
    // 1000 output at 16:9 gives h = 562, with 219 pixels above and below.
    std::int64_t h = w * aspectH / aspectW;
    if (h > outputH) {
        h = outputH;
        w = h * aspectW / aspectH;
    }
    return {static_cast<int>((outputW - w) / 2), static_cast<int>((outputH - h) / 2), static_cast<int>(w),
            static_cast<int>(h)};
}

ViewFit ViewFit::compute(int viewportW, int viewportH, float orthographicSize) {
    ViewFit f;
    f.viewportW = std::max(1, viewportW);
    f.viewportH = std::max(1, viewportH);
    double rows = 2.0 * double(orthographicSize) * kPixelsPerUnit * kFrameMargin;
    // The test also catches a zero, negative or NaN size, leaving one row so that the scales never
    // divide by zero.
    f.targetH = rows >= 1 ? static_cast<int>(std::lround(rows)) : 1;
    f.targetW = std::max(1, static_cast<int>(std::lround(double(f.targetH) * f.viewportW / f.viewportH)));
    // The axes have separate scales because targetW is rounded: 1366 x 768 with size 5 gives 640 x
    // 360 art pixels, scaled by about 2.134 and 2.133.
    f.scaleX = float(f.viewportW) / float(f.targetW);
    f.scaleY = float(f.viewportH) / float(f.targetH);
    return f;
}

float ViewFit::visibleHeight() const { return float(targetH) / float(kPixelsPerUnit); }

bool ViewFit::wholeZoom() const {
    // Needs a fit made by compute, since a default one has zero target sizes to divide by.
    return viewportW % targetW == 0 && viewportH % targetH == 0 && viewportW / targetW == viewportH / targetH;
}

ViewTransform::ViewTransform(const ViewFit& fit, Vec3 cameraPosition)
    : fit_(fit),
      cameraPixelX_(std::round(cameraPosition.x * kPixelsPerUnit)),
      cameraPixelY_(std::round(cameraPosition.y * kPixelsPerUnit)),
      cameraZ_(cameraPosition.z) {}

// Only the camera is rounded; the point keeps its fraction. The halves are integer divisions, so
// the camera lands on a whole art pixel even when the target size is odd.
Vec2 ViewTransform::worldToTarget(Vec2 world) const {
    return {float(fit_.targetW / 2) + (world.x * kPixelsPerUnit - cameraPixelX_),
            float(fit_.targetH / 2) - (world.y * kPixelsPerUnit - cameraPixelY_)};
}

Vec3 ViewTransform::worldToScreen(Vec3 world) const {
    Vec2 t = worldToTarget(world.xy());
    return {t.x * fit_.scaleX, float(fit_.viewportH) - t.y * fit_.scaleY, world.z - cameraZ_};
}

// Undoes worldToScreen step by step, so it must use the same integer halves and rounded camera; a
// change to one needs the matching change in the other.
Vec3 ViewTransform::screenToWorld(Vec3 screen) const {
    float tx = screen.x / fit_.scaleX;
    float ty = (float(fit_.viewportH) - screen.y) / fit_.scaleY;
    return {(tx - float(fit_.targetW / 2) + cameraPixelX_) / kPixelsPerUnit,
            (float(fit_.targetH / 2) - ty + cameraPixelY_) / kPixelsPerUnit, cameraZ_ + screen.z};
}

}  // namespace vk
