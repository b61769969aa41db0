// The window platform refuses to run blind: drivers without a display open no real window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/platform/Options.h"
#include "engine/platform/SdlPlatform.h"

namespace {

TEST(RenderWindow, InvisibleVideoDriversFailWithAHintInsteadOfOpeningNothing) {
    // "dummy" is what headless machines set; "offscreen" is SDL's own fallback without a display.
    for (const char* driver : {"dummy", "offscreen"}) {
        SCOPED_TRACE(driver);
        ::setenv("SDL_VIDEODRIVER", driver, 1);
        vk::SdlPlatform platform;
        std::string error;
        EXPECT_FALSE(platform.open(vk::Options{}, error));
        EXPECT_NE(error.find(driver), std::string::npos) << error;
        EXPECT_NE(error.find("--headless"), std::string::npos) << error;
        EXPECT_EQ(platform.renderer(), nullptr);
        EXPECT_FALSE(platform.closeRequested());
    }
}

}  // namespace
