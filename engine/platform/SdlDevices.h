#pragma once
// Routes the window's SDL events to the input layer (keys, pads, fingers) and to the
// interface's pointers (mouse, fingers), each press taken once.
#include <memory>

#include "engine/core/Subsystem.h"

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

private:
    std::unique_ptr<SdlInput> input_;
    std::unique_ptr<SdlPointer> pointer_;
};

}  // namespace vk
