// Animator controller files (content/animators/*.anim.json).
#include <string>

#include "engine/anim/AnimatorController.h"
#include "fuzz/FuzzSupport.h"

// Feeds the input to the controller parser; a rejected file is a normal outcome, so error is
// ignored.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    vk::AnimatorController::parse(vkfuzz::text(data, size), "fuzz.anim.json", error);
    return 0;
}
