#pragma once
// The canvases and what they hold: layout, drawing order and pointer hits.
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace vk {

class Canvas;
class GameObject;
class Graphic;

/// Enabled, active root canvases in drawing order: by sorting order, then as enabled.
std::vector<Canvas*> canvasesInDrawOrder();
/// Fits every root canvas to the screen and lays out every rectangle below it.
void layoutCanvases(Vec2 screen);
/// Calls `draw` for each enabled graphic of an active object below `canvas`, in hierarchy order.
void forEachGraphic(Canvas& canvas, const std::function<void(Graphic&)>& draw);
/// The object of the topmost graphic that takes pointer hits at `point` (screen pixels from
/// the bottom left), or nullptr.
GameObject* raycastInterface(Vec2 point);

}  // namespace vk
