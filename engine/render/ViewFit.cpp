#include "engine/render/ViewFit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/PixelArt.h"

namespace vk {
namespace {

constexpr double kMostExtra = 1.6;  ///< a picture may show at most this much more height than asked for

/// The largest zoom that still shows the whole wanted height, so the frame a scene was laid out
/// for is never cut (every common 16:9 screen then shows 11.25 units for 10 asked). Only small
/// windows, where that zoom is 1 and would show far more, zoom in one more step and crop a little.
int chooseZoom(int viewportH, float orthographicSize) {
    double wanted = 2.0 * orthographicSize * kPixelsPerUnit;
    if (!(wanted > 0) || viewportH <= 0) return 1;
    int zoom = std::max(1, static_cast<int>(viewportH / wanted));
    if (viewportH / (wanted * zoom) > kMostExtra) ++zoom;
    return zoom;
}

}  // namespace

PixelRect letterbox(int outputW, int outputH, int aspectW, int aspectH) {
    if (aspectW <= 0 || aspectH <= 0 || outputW <= 0 || outputH <= 0) return {0, 0, std::max(0, outputW), std::max(0, outputH)};
    std::int64_t w = outputW;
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
    f.zoom = chooseZoom(f.viewportH, orthographicSize);
    f.targetW = (f.viewportW + f.zoom - 1) / f.zoom;
    f.targetH = (f.viewportH + f.zoom - 1) / f.zoom;
    f.offsetX = (f.viewportW - f.targetW * f.zoom) / 2;
    f.offsetY = (f.viewportH - f.targetH * f.zoom) / 2;
    return f;
}

float ViewFit::visibleHeight() const { return float(viewportH) / float(zoom) / float(kPixelsPerUnit); }

ViewTransform::ViewTransform(const ViewFit& fit, Vec3 cameraPosition)
    : fit_(fit),
      cameraPixelX_(std::round(cameraPosition.x * kPixelsPerUnit)),
      cameraPixelY_(std::round(cameraPosition.y * kPixelsPerUnit)),
      cameraZ_(cameraPosition.z) {}

Vec2 ViewTransform::worldToTarget(Vec2 world) const {
    return {float(fit_.targetW / 2) + (world.x * kPixelsPerUnit - cameraPixelX_),
            float(fit_.targetH / 2) - (world.y * kPixelsPerUnit - cameraPixelY_)};
}

Vec3 ViewTransform::worldToScreen(Vec3 world) const {
    Vec2 t = worldToTarget(world.xy());
    float z = float(fit_.zoom);
    return {float(fit_.offsetX) + t.x * z, float(fit_.viewportH) - (float(fit_.offsetY) + t.y * z), world.z - cameraZ_};
}

Vec3 ViewTransform::screenToWorld(Vec3 screen) const {
    float z = float(fit_.zoom);
    float tx = (screen.x - float(fit_.offsetX)) / z;
    float ty = (float(fit_.viewportH) - screen.y - float(fit_.offsetY)) / z;
    return {(tx - float(fit_.targetW / 2) + cameraPixelX_) / kPixelsPerUnit,
            (float(fit_.targetH / 2) - ty + cameraPixelY_) / kPixelsPerUnit, cameraZ_ + screen.z};
}

}  // namespace vk
