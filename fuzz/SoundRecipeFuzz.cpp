// Sound recipes (content/sounds/*.synth), as the synthesiser reads them at build time.
#include "fuzz/FuzzSupport.h"
#include "synth/Recipe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vornik::synth::parseRecipe(vkfuzz::text(data, size), "fuzz.synth");
    return 0;
}
