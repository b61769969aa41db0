#pragma once
// How the world picture fits the screen: art pixels scaled by a whole number, and the mapping
// between world units and screen pixels that follows from it. Pure arithmetic, no SDL.
#include "engine/core/Math.h"

namespace vk {

/// A rectangle in whole pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;  ///< top-left corner and size
    constexpr bool operator==(const PixelRect&) const = default;
};

/// The largest rectangle of aspect aspectW:aspectH centred in an output of outputW x outputH;
/// the whole output when either aspect term is not positive.
PixelRect letterbox(int outputW, int outputH, int aspectW, int aspectH);

/// The world picture for one viewport: the largest whole-number zoom that still shows
/// 2 x orthographicSize units of height (small windows excepted, which would show far more), and
/// the low-resolution target that covers the viewport.
struct ViewFit {
    int viewportW = 0, viewportH = 0;  ///< screen pixels the picture fills
    int zoom = 1;                      ///< screen pixels per art pixel
    int targetW = 0, targetH = 0;      ///< art pixels of the world picture (covers the viewport)
    int offsetX = 0, offsetY = 0;      ///< where the target's top-left lands in the viewport (<= 0)

    /// The fit for a viewport and a camera's orthographic half-height in world units.
    static ViewFit compute(int viewportW, int viewportH, float orthographicSize);
    /// The world units visible from the bottom to the top of the viewport.
    float visibleHeight() const;
};

/// One camera's view: world units to art pixels of the target and to screen pixels.
/// The camera is snapped to whole art pixels, so pixel art does not shimmer as it moves.
class ViewTransform {
public:
    ViewTransform(const ViewFit& fit, Vec3 cameraPosition);

    /// Art pixels from the target's top-left corner, y down.
    Vec2 worldToTarget(Vec2 world) const;
    /// Screen pixels from the viewport's bottom-left corner, y up; z is the depth in front of the
    /// camera in world units.
    Vec3 worldToScreen(Vec3 world) const;
    /// The inverse of worldToScreen: z is the depth in front of the camera.
    Vec3 screenToWorld(Vec3 screen) const;
    const ViewFit& fit() const { return fit_; }

private:
    ViewFit fit_;
    float cameraPixelX_, cameraPixelY_;  ///< the camera in art pixels, rounded
    float cameraZ_;
};

}  // namespace vk
