/*
 * Keeps one list of enabled cameras for the whole program, filled by OnEnable and emptied by
 * OnDisable, from which main() picks. The conversions work out the fit and the view anew on each
 * call, so they follow the current screen size, zoom and position.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/assets/FieldCodec.h"
#include "engine/render/Screen.h"

namespace vk {
namespace {

/// Enabled cameras in the order they were enabled.
std::vector<Camera*>& enabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

const bool registered = registerComponent<Camera>("Camera", [](TypeBuilder<Camera>& t) {
    t.field("orthographicSize", &Camera::orthographicSize).field("backgroundColor", &Camera::backgroundColor);
});

}  // namespace

Camera* Camera::main() {
    const auto& cameras = enabledCameras();
    for (Camera* c : cameras)
        if (c->gameObject().compareTag("MainCamera")) return c;
    return cameras.empty() ? nullptr : cameras.front();
}

ViewFit Camera::fit() const { return ViewFit::compute(Screen::width(), Screen::height(), orthographicSize); }

ViewTransform Camera::view() const { return ViewTransform(fit(), transform().position()); }

Vec3 Camera::worldToScreenPoint(Vec3 world) const { return view().worldToScreen(world); }

Vec3 Camera::screenToWorldPoint(Vec3 screen) const { return view().screenToWorld(screen); }

void Camera::OnEnable() { enabledCameras().push_back(this); }

// The list holds plain pointers and owns none; taking this one out keeps main() from returning a
// disabled camera.
void Camera::OnDisable() { std::erase(enabledCameras(), this); }

}  // namespace vk
