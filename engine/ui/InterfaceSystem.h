#pragma once
// The interface subsystem: pointers, navigation and button handlers at the frame's interface
// step, and the drawing of every canvas over the world.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"
#include "engine/ui/Navigator.h"
#include "engine/ui/PointerRouter.h"

namespace vk {

class GameObject;
class UiRenderer;

/// Screen points here are pixels of the game's viewport (Screen) from its bottom-left corner,
/// y up, like the positions of interface objects and the camera's screen points; SdlPointer and
/// the script commands convert from the platform's top-left.
/// Pointer changes are queued as they arrive between frames and delivered, in order, at the
/// next interface step; nothing is delivered while no EventSystem is enabled.
class InterfaceSystem final : public Subsystem {
public:
    /// Also defines the interface's script commands and its field of state events.
    InterfaceSystem();
    ~InterfaceSystem() override;

    /// Lays out, delivers the queued pointer changes, navigates and tints the buttons.
    void interfaceStep() override;

    /// The viewport's size in pixels (Screen::width() x Screen::height()).
    static Vec2 screenSize();
    /// Lays out every canvas for the current screen size now (the step and each draw do it too).
    void layout();

    /// A touch (id ≥ 0, button 0) or a mouse button (id kMouseLeftPointer, button 0, 1, 2)
    /// goes down, moves or goes up. A mouse move needs no button down: it hovers.
    void pointerDown(int id, Vec2 screenPixels, int button = 0);
    void pointerMove(int id, Vec2 screenPixels);
    void pointerUp(int id, Vec2 screenPixels, int button = 0);
    /// Touches and mouse buttons that are down, as of the last interface step.
    std::vector<int> pointersDown() const { return router_.pointersDown(); }

    /// True while the selection is a button that can be used: a menu is open.
    static bool menuShowing();

    /// Where navigation comes from; read once every interface step. None by default.
    using NavigationSource = std::function<NavigationInput()>;
    void setNavigationSource(NavigationSource source) { navigationSource_ = std::move(source); }

    /// The layer that draws the canvases; the engine's RenderSystem gets it at the first
    /// interface step (or at once if it exists already) and calls it after the world.
    UiRenderer& screenLayer();

private:
    /// Hands the screen layer to the engine's RenderSystem, once there is one.
    void attachToRenderer();

    std::vector<PointerInput> queue_;
    PointerRouter router_;
    Navigator navigator_;
    NavigationSource navigationSource_;
    std::unique_ptr<UiRenderer> renderer_;
    bool attached_ = false;
};

}  // namespace vk
