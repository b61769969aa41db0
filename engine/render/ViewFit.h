#pragma once
// How the world picture fits the screen: a fixed frame of art pixels scaled to the viewport, and
// the mapping between world units and screen pixels that follows from it. Pure arithmetic, no SDL.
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

/// The world picture for one viewport. The picture is a fixed frame of art pixels, as tall as
/// 2 x orthographicSize units plus an eighth (the margin scenes are laid out with: 11.25 units for
/// a size of 5) and as wide as the viewport's shape asks, stretched over the whole viewport. So
/// every window shows the same world, and a world unit is the same share of the viewport as the
/// interface's canvas units are: boards and the buttons on them stay together at any size.
struct ViewFit {
    int viewportW = 0, viewportH = 0;  ///< screen pixels the picture fills
    int targetW = 0, targetH = 0;      ///< art pixels of the world picture
    float scaleX = 1, scaleY = 1;      ///< screen pixels per art pixel (equal up to rounding)

    /// The fit for a viewport and a camera's orthographic half-height in world units.
    static ViewFit compute(int viewportW, int viewportH, float orthographicSize);
    /// The world units visible from the bottom to the top of the viewport.
    float visibleHeight() const;
    /// True when every art pixel is the same whole number of screen pixels.
    bool wholeZoom() const;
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
