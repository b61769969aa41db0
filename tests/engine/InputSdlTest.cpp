// A virtual pad inside SDL, through the translator into the game's actions: plug, press south,
// move the stick, pull the right trigger, unplug.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/input/InputSystem.h"
#include "engine/platform/SdlInput.h"
#include "tests/engine/InputTestSupport.h"

namespace vk {
namespace {

using testing::ActionRecorder;

TEST(InputSdl, VirtualGamepadDrivesTheGameplayActions) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    InputSystem input;
    SdlInput sdl(input);
    ASSERT_TRUE(sdl.gamepadsAvailable());
    auto asset = testing::loadGameplay();
    ASSERT_NE(asset, nullptr);
    asset->enable();
    ActionRecorder interact(*asset->findAction("Interact")), move(*asset->findAction("Move")),
        run(*asset->findAction("Run"));
    std::vector<bool> plugs;
    input.deviceChanged.subscribe([&](const DeviceChange& c) { plugs.push_back(c.connected); });
    auto frame = [&] {
        sdl.pollInputEvents();
        input.readInput();
    };

    auto pad = std::make_unique<SdlVirtualGamepad>();
    ASSERT_TRUE(pad->plugged());
    frame();
    EXPECT_TRUE(input.gamepadPresent());
    EXPECT_EQ(sdl.openGamepadCount(), 1);

    ASSERT_TRUE(pad->setButton("<Gamepad>/buttonSouth", true));
    frame();
    EXPECT_EQ(interact.phases(), "started performed");
    EXPECT_EQ(interact.controls().back(), "<Gamepad>/buttonSouth");
    pad->setButton("<Gamepad>/buttonSouth", false);
    frame();
    EXPECT_EQ(interact.phases(), "canceled");

    ASSERT_TRUE(pad->setStick("<Gamepad>/leftStick", {0, 1}));  // up: SDL's y points down
    frame();
    EXPECT_EQ(move.phasesWithValues(), "started(0.00,1.00) performed(0.00,1.00)");
    EXPECT_NEAR(input.readValue("<Gamepad>/leftStick").y, 1.0f, 1e-4f);
    pad->setStick("<Gamepad>/leftStick", {-0.7f, 0.7f});
    frame();
    EXPECT_EQ(move.phasesWithValues(), "performed(-0.71,0.71)");
    // SDL reports one axis at a time, so each of these moves changes one axis only.
    pad->setStick("<Gamepad>/leftStick", {0, 0.7f});
    frame();
    EXPECT_EQ(move.phasesWithValues(), "performed(0.00,1.00)");
    pad->setStick("<Gamepad>/leftStick", {0, 0});
    frame();
    EXPECT_EQ(move.phases(), "canceled");

    ASSERT_TRUE(pad->setTrigger("<Gamepad>/rightTrigger", 1.0f));
    frame();
    EXPECT_EQ(run.phases(), "started performed");
    EXPECT_NEAR(input.readValue("<Gamepad>/rightTrigger").x, 1.0f, 1e-4f);
    pad->setTrigger("<Gamepad>/rightTrigger", 0.45f);  // between the release and press points
    frame();
    EXPECT_EQ(run.phases(), "");
    pad->setTrigger("<Gamepad>/rightTrigger", 0.2f);
    frame();
    EXPECT_EQ(run.phases(), "canceled");

    // Unplugged with the trigger pulled: Run is cancelled as the pad goes.
    pad->setTrigger("<Gamepad>/rightTrigger", 1.0f);
    frame();
    EXPECT_EQ(run.phases(), "started performed");
    pad.reset();
    frame();
    EXPECT_EQ(run.phases(), "canceled");
    EXPECT_FALSE(input.gamepadPresent());
    EXPECT_EQ(sdl.openGamepadCount(), 0);
    EXPECT_EQ(plugs, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace vk
