/*
 * Each frame the setting, or else the device in use, decides whether the canvas group is visible
 * and takes input.
 */
#include "game/controls/TouchButtons.h"

#include "engine/assets/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/controls/ControlGlyphs.h"

bool TouchButtons::shown() {
    switch (mode) {
        case Mode::Shown: return true;
        case Mode::Hidden: return false;
        case Mode::Auto: break;
    }
    return ControlGlyphs::device() == vk::DeviceKind::Touchscreen;
}

void TouchButtons::Update() {
    auto* group = gameObject().getComponent<vk::CanvasGroup>();
    if (!group) group = gameObject().addComponent<vk::CanvasGroup>();
    const bool on = shown();
    // Hidden through the group, not by deactivating the object, so this Update keeps running and
    // can bring the buttons back.
    group->alpha = on ? 1.0f : 0.0f;
    group->interactable = on;
    group->blocksRaycasts = on;
}

namespace {
const bool registered = vk::registerComponent<TouchButtons>("TouchButtons");
}  // namespace
