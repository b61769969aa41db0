/*
 * Places an interface object in its parent's rectangle and converts rectangles to screen pixels.
 * layoutIn stores the rectangle and writes the transform's position; the other functions only read
 * them. A parent's rectangle is the input to its child's layout, so parents have to be laid out
 * first.
 */
#include "engine/ui/UiRect.h"

#include <algorithm>

#include "engine/assets/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace vk {

namespace {
const bool registered = registerComponent<UiRect>("UiRect", [](TypeBuilder<UiRect>& t) {
    t.field("anchorMin", &UiRect::anchorMin)
        .field("anchorMax", &UiRect::anchorMax)
        .field("pivot", &UiRect::pivot)
        .field("anchoredPosition", &UiRect::anchoredPosition)
        .field("sizeDelta", &UiRect::sizeDelta);
});

Vec2 scaled(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

/// The bounds of a local rectangle's corners mapped through a transform.
Rect boundsInWorld(const Transform& t, const Rect& local) {
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    // Rotation can make any corner the extreme one, so all four are mapped.
    for (Vec2 corner : {local.min, Vec2{local.max().x, local.min.y}, local.max(), Vec2{local.min.x, local.max().y}}) {
        Vec3 w = t.transformPoint({corner.x, corner.y, 0});
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    return {lo, hi - lo};
}

}  // namespace

void UiRect::layoutIn(const Rect& parent) {
    Vec2 anchorLo = parent.min + scaled(anchorMin, parent.size);
    Vec2 anchorHi = parent.min + scaled(anchorMax, parent.size);
    Vec2 size = anchorHi - anchorLo + sizeDelta;
    // The pivot is the local origin: pivot (0.5, 0.5) with size (100, 40) puts the lower-left
    // corner at (-50, -20).
    rect_ = {scaled(pivot, size) * -1.0f, size};

    Vec3& local = transform().localPosition;
    // A position other than the one last written means the transform was moved: x going from 30 to
    // 35 adds 5 to anchoredPosition.x. This has to come before the position is overwritten below,
    // and the first layout skips it because lastLocal_ holds nothing yet.
    if (laidOut_ && !(local.xy() == lastLocal_)) anchoredPosition = anchoredPosition + (local.xy() - lastLocal_);
    Vec2 reference = anchorLo + scaled(anchorHi - anchorLo, pivot);
    Vec2 position = reference + anchoredPosition;
    local.x = position.x;
    local.y = position.y;
    lastLocal_ = position;
    laidOut_ = true;
}

Rect UiRect::screenRect() const { return boundsInWorld(transform(), rect_); }

Rect localRectOf(const GameObject& object) {
    if (const Canvas* canvas = object.getComponent<Canvas>(); canvas && canvas->isRoot()) return canvas->localRect();
    if (const UiRect* r = object.getComponent<UiRect>()) return r->rect();
    const Transform& t = object.transform();
    if (!t.parent() || t.localScale.x == 0 || t.localScale.y == 0) return {};
    // A plain object (a group, a holder of components) passes its parent's rectangle on.
    Rect parent = localRectOf(t.parent()->gameObject());
    // Re-expresses the parent's rectangle in this object's units: min x -100 with position 20 and
    // scale 2 becomes -60, and width 200 becomes 100.
    Vec2 inverseScale{1 / t.localScale.x, 1 / t.localScale.y};
    return {scaled(parent.min - t.localPosition.xy(), inverseScale), scaled(parent.size, inverseScale)};
}

Rect screenRectOf(const GameObject& object) { return boundsInWorld(object.transform(), localRectOf(object)); }

}  // namespace vk
