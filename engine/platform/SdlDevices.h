#pragma once
// Routes the window's SDL events to the input layer (keys, pads, fingers) and to the
// interface's pointers (mouse, fingers), each press taken once; hides the mouse cursor in play
// while the mouse is still.
#include <memory>

#include "engine/core/Subsystem.h"
#include "engine/platform/CursorVisibility.h"

union SDL_Event;

namespace vk {

class InputSystem;
class InterfaceSystem;
class SdlPlatform;
class SdlInput;
class SdlPointer;

class SdlDevices final : public Subsystem {
public:
    SdlDevices(SdlPlatform& platform, InputSystem& input, InterfaceSystem& ui);
    ~SdlDevices() override;

    void interfaceStep() override;

private:
    void noteMouse(const SDL_Event& event);

    CursorVisibility cursor_;
    bool cursorShown_ = true;
    std::unique_ptr<SdlInput> input_;
    std::unique_ptr<SdlPointer> pointer_;
};

}  // namespace vk
