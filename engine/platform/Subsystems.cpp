#include "engine/platform/Subsystems.h"

#include <cstdio>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/InputScriptCommands.h"
#include "engine/platform/Options.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlDevices.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/InterfaceSystem.h"

namespace vk {
namespace {

/// Menus navigate with the arrows, W A S D, the d-pad and the left stick; Enter, Space and the
/// south button submit; Escape and the east button cancel.
/// A key pressed and released within one frame (a quick tap) still counts as held for it.
NavigationInput readNavigation(const InputSystem& input) {
    auto held = [&input](std::initializer_list<const char*> paths) {
        for (const char* p : paths)
            if (input.isPressed(p) || input.wasPressedThisFrame(p)) return true;
        return false;
    };
    NavigationInput n;
    n.move = input.navigationDirection();
    if (n.move.x == 0 && n.move.y == 0) {
        n.move.x = float(held({"<Keyboard>/rightArrow", "<Keyboard>/d", "<Gamepad>/dpad/right"})) -
                   float(held({"<Keyboard>/leftArrow", "<Keyboard>/a", "<Gamepad>/dpad/left"}));
        n.move.y = float(held({"<Keyboard>/upArrow", "<Keyboard>/w", "<Gamepad>/dpad/up"})) -
                   float(held({"<Keyboard>/downArrow", "<Keyboard>/s", "<Gamepad>/dpad/down"}));
    }
    n.submit = held({"<Keyboard>/enter", "<Keyboard>/space", "<Gamepad>/buttonSouth"});
    n.cancel = held({"<Keyboard>/escape", "<Gamepad>/buttonEast"});
    return n;
}

}  // namespace

// A window unless --headless: with no display, SdlPlatform::open fails with a message that
// points to --headless, rather than running blind.
std::unique_ptr<Platform> makePlatform(const Options& options) {
    if (options.headless) return std::make_unique<HeadlessPlatform>();
    return std::make_unique<SdlPlatform>();
}

// Added in the order of their turns in the frame.
void installSubsystems(Engine& engine, Platform& platform, const Options& options) {
    auto* sdl = dynamic_cast<SdlPlatform*>(&platform);
    InputSystem& input = engine.add<InputSystem>();
    defineInputScriptCommands(input);
    engine.add<PhysicsSystem>();
    InterfaceSystem& ui = engine.add<InterfaceSystem>();
    ui.setNavigationSource([&input] { return readNavigation(input); });
    if (sdl) engine.add<SdlDevices>(*sdl, input, ui);
    engine.add<AnimationSystem>();
    engine.add<AudioSystem>(platform.isHeadless() ? AudioOutput::Silent : AudioOutput::Device);
    // Rendering comes last: it draws what the frame's other steps left.
    if (sdl && sdl->renderer())
        engine.add<RenderSystem>(sdl->renderer());
    else
        engine.add<RenderSystem>(options.width, options.height);
}

bool saveScreenshot(Engine& engine, const std::string& file) {
    RenderSystem* renderer = engine.get<RenderSystem>();
    if (!renderer) {
        std::fprintf(stderr, "vornik: %s: this run has no renderer\n", file.c_str());
        return false;
    }
    std::string error;
    if (!renderer->saveScreenshot(file, error)) {
        std::fprintf(stderr, "vornik: %s\n", error.c_str());
        return false;
    }
    return true;
}

}  // namespace vk
