/*
 * Works out how many screen pixels one canvas unit takes and places a canvas so that its rectangle
 * covers the screen. scaleFor gives the scale; fitTo writes it to the transform and keeps the
 * rectangle in canvas units. Enabled canvases, nested ones included, enter themselves in a shared
 * list.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldCodec.h"
#include "engine/core/GameObject.h"

namespace vk {
namespace {

const bool registered = registerComponent<Canvas>("Canvas", [](TypeBuilder<Canvas>& t) {
    t.field("sortingOrder", &Canvas::sortingOrder)
        .field("scaleWithScreenSize", &Canvas::scaleWithScreenSize)
        .field("referenceResolution", &Canvas::referenceResolution)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .field("scaleFactor", &Canvas::scaleFactor);
});

std::vector<Canvas*>& enabledList() {
    static std::vector<Canvas*> list;
    return list;
}

}  // namespace

float Canvas::scaleFor(Vec2 screen) const {
    if (!scaleWithScreenSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    // Logarithms let opposite ratios cancel. A 3840x1080 screen against 1920x1080 gives 1 and 0,
    // so a match of 0.5 yields exp2(0.5), about 1.41.
    float byWidth = std::log2(screen.x / referenceResolution.x);
    float byHeight = std::log2(screen.y / referenceResolution.y);
    return std::exp2(lerp(byWidth, byHeight, clamp01(matchWidthOrHeight)));
}

void Canvas::fitTo(Vec2 screen) {
    float s = scaleFor(screen);
    Transform& t = transform();
    t.localEulerAngles = {};
    t.localScale = {s, s, 1};
    if (t.parent()) t.setPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
    else t.localPosition = {screen.x * 0.5f, screen.y * 0.5f, 0};
    // scaleFor returns a scale above 0 here, so 1920 pixels at scale 2 become 960 units, from -480
    // to 480.
    Vec2 size = screen * (1.0f / s);
    rect_ = {size * -0.5f, size};
}

bool Canvas::isRoot() const {
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (p->gameObject().getComponent<Canvas>()) return false;
    return true;
}

void Canvas::OnEnable() { enabledList().push_back(this); }

void Canvas::OnDisable() { std::erase(enabledList(), this); }

const std::vector<Canvas*>& Canvas::enabledCanvases() { return enabledList(); }

}  // namespace vk
