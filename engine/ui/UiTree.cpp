#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace vk {
namespace {

/// Lays out the active children of `parent`. Hidden objects (closed menus, unused pages) keep
/// their last layout: they are laid out again before the first frame that draws them, since the
/// interface is laid out before every drawing.
void layoutChildren(GameObject& parent) {
    Rect area = localRectOf(parent);
    for (Transform* child : parent.transform().children()) {
        GameObject& go = child->gameObject();
        if (!go.activeSelf()) continue;
        if (UiRect* r = go.getComponent<UiRect>()) r->layoutIn(area);
        layoutChildren(go);
    }
}

void visit(GameObject& object, const std::function<void(Graphic&)>& draw) {
    if (!object.activeSelf()) return;
    for (Graphic* g : object.getComponents<Graphic>())
        if (g->enabled()) draw(*g);
    for (Transform* child : object.transform().children()) visit(child->gameObject(), draw);
}

bool takesHit(const Graphic& g, Vec2 point) {
    return g.raycastTarget && groupEffectOn(g.gameObject()).blocksRaycasts && screenRectOf(g.gameObject()).contains(point);
}

}  // namespace

std::vector<Canvas*> canvasesInDrawOrder() {
    std::vector<Canvas*> out;
    for (Canvas* c : Canvas::enabledCanvases())
        if (c->isRoot() && c->gameObject().activeInHierarchy()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void layoutCanvases(Vec2 screen) {
    for (Canvas* c : canvasesInDrawOrder()) {
        c->fitTo(screen);
        layoutChildren(c->gameObject());
    }
}

void forEachGraphic(Canvas& canvas, const std::function<void(Graphic&)>& draw) { visit(canvas.gameObject(), draw); }

GameObject* raycastInterface(Vec2 point) {
    std::vector<Canvas*> canvases = canvasesInDrawOrder();
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        Graphic* top = nullptr;
        forEachGraphic(**c, [&](Graphic& g) {
            if (takesHit(g, point)) top = &g;  // later draws lie on top
        });
        if (top) return &top->gameObject();
    }
    return nullptr;
}

}  // namespace vk
