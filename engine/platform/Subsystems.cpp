#include "engine/platform/Subsystems.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/platform/Options.h"
#include "engine/platform/Platform.h"

namespace vk {

std::unique_ptr<Platform> makePlatform(const Options&) { return std::make_unique<HeadlessPlatform>(); }

void installSubsystems(Engine&, Platform&, const Options&) {}

bool saveScreenshot(Engine&, const std::string& file) {
    std::fprintf(stderr, "vornik: %s: this build has no renderer\n", file.c_str());
    return false;
}

}  // namespace vk
