// Input action maps (*.inputactions.json).
#include "engine/input/InputActionAsset.h"
#include "fuzz/FuzzSupport.h"

// Parses the input as an action map under a fixed name and drops the result.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vk::InputActionAsset::fromJson(vkfuzz::text(data, size), "fuzz.inputactions.json");
    return 0;
}
