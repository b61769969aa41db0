#include "engine/platform/SdlDevices.h"

#include <SDL.h>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/SdlInput.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/SdlPointer.h"

namespace vk {

SdlDevices::SdlDevices(SdlPlatform& platform, InputSystem& input, InterfaceSystem& ui)
    : input_(std::make_unique<SdlInput>(input)), pointer_(std::make_unique<SdlPointer>()) {
    // A device with a touchscreen starts with its on-screen buttons; a key or pad hides them.
    if (SDL_GetNumTouchDevices() > 0) input.noteDeviceUsed(DeviceKind::Touchscreen);
    platform.addEventHandler([this, &ui](const SDL_Event& event) {
        input_->handle(event);
        pointer_->handle(event, ui);
        noteMouse(event);
    });
    cursor_.mouseMoved(Time::unscaledTime());
}

void SdlDevices::noteMouse(const SDL_Event& event) {
    bool real = (event.type == SDL_MOUSEMOTION && event.motion.which != SDL_TOUCH_MOUSEID) ||
                (event.type == SDL_MOUSEBUTTONDOWN && event.button.which != SDL_TOUCH_MOUSEID);
    if (!real) return;
    cursor_.mouseMoved(Time::unscaledTime());
}

// After the interface's step, so a menu that opened this frame shows the cursor at once.
void SdlDevices::interfaceStep() {
    cursor_.setMenuShowing(InterfaceSystem::menuShowing());
    bool visible = cursor_.visible(Time::unscaledTime());
    if (visible == cursorShown_) return;
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    cursorShown_ = visible;
}

SdlDevices::~SdlDevices() = default;

}  // namespace vk
