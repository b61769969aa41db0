#pragma once
// A screen-space canvas: the root of an interface, scaled to the screen from a design size.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace vk {

/// Everything below a canvas is drawn over the world in screen pixels, canvases in order of
/// sortingOrder (lower first; equal orders in the order they were enabled), each canvas's
/// objects in hierarchy order. The layout owns a root canvas's transform: it sits at the
/// screen's centre with the canvas scale, so its rectangle covers the screen. A canvas inside
/// another canvas is drawn as part of the outer one.
class Canvas final : public Behaviour {
public:
    int sortingOrder = 0;  ///< higher draws later, over lower ones, and takes pointers first
    /// Scale with the screen from the design size, or use scaleFactor as it is.
    bool scaleWithScreenSize = true;
    Vec2 referenceResolution{1920, 1080};  ///< the design size, in canvas units
    /// 0 fits the width to the design width, 1 the height; between, a blend of the two (in
    /// logarithms, so 0.5 treats a screen twice as wide like one half as high).
    float matchWidthOrHeight = 0.5f;
    float scaleFactor = 1.0f;  ///< screen pixels per unit when not scaling with the screen

    /// Screen pixels per canvas unit on a screen of `screen` pixels.
    float scaleFor(Vec2 screen) const;
    /// Positions this canvas's transform for the screen and remembers its rectangle.
    void fitTo(Vec2 screen);
    /// The canvas's rectangle in its own units, relative to its centre, as of the last fit.
    const Rect& localRect() const { return rect_; }
    /// True when no ancestor carries a canvas.
    bool isRoot() const;

    void OnEnable() override;   ///< joins the drawn canvases
    void OnDisable() override;  ///< leaves them

    /// Enabled root and nested canvases, in the order they were enabled.
    static const std::vector<Canvas*>& enabledCanvases();

private:
    Rect rect_{};
};

}  // namespace vk
