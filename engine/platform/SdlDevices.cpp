#include "engine/platform/SdlDevices.h"

#include <SDL.h>

#include "engine/platform/SdlInput.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/ui/SdlPointer.h"

namespace vk {

SdlDevices::SdlDevices(SdlPlatform& platform, InputSystem& input, InterfaceSystem& ui)
    : input_(std::make_unique<SdlInput>(input)), pointer_(std::make_unique<SdlPointer>()) {
    platform.addEventHandler([this, &ui](const SDL_Event& event) {
        input_->handle(event);
        pointer_->handle(event, ui);
    });
}

SdlDevices::~SdlDevices() = default;

}  // namespace vk
