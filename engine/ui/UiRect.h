#pragma once
// The layout of an interface object: a rectangle placed by anchors on its parent's rectangle.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace vk {

/// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
    Vec2 min;
    Vec2 size;

    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
    bool operator==(const Rect&) const = default;
};

/// Anchors name points of the parent's rectangle as fractions (0, 0 its lower left, 1, 1 its
/// upper right). With both anchors equal the object keeps its size (sizeDelta) and sits at
/// anchoredPosition from that point; with anchors apart it stretches with the parent, and
/// sizeDelta is what it has more than the anchors' span. The pivot (fractions of the object's
/// own rectangle) is the point that anchoredPosition places and that scale and rotation keep.
///
/// The layout writes the object's Transform.localPosition (x, y) in the parent's units; a
/// root canvas's units are screen pixels divided by its scale, so world positions of interface
/// objects are screen pixels from the bottom-left corner. Moving the transform of an object that
/// was laid out keeps the move: it is added to anchoredPosition at the next layout.
class UiRect final : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};

    /// The object's rectangle in its own units, relative to its pivot, as of the last layout.
    const Rect& rect() const { return rect_; }
    /// The rectangle in screen pixels (bottom-left origin): the bounds of its four corners.
    Rect screenRect() const;

    /// Places this rectangle in `parent` (the parent's own rectangle, relative to its pivot).
    void layoutIn(const Rect& parent);

private:
    Rect rect_{{-50, -50}, {100, 100}};
    Vec2 lastLocal_{};
    bool laidOut_ = false;
};

/// The rectangle an object offers its children and draws in, relative to its pivot: its
/// UiRect's, a root canvas's screen area, or, for an object with neither, its parent's (so a
/// plain object that groups others covers what its parent covers); empty outside any canvas.
Rect localRectOf(const GameObject& object);
/// The object's rectangle (as localRectOf) in screen pixels.
Rect screenRectOf(const GameObject& object);

}  // namespace vk
