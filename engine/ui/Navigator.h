#pragma once
// Keyboard and gamepad navigation of the selection: moves with repeat, submit and cancel.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Navigation.h"

namespace vk {

/// What menu navigation reads each interface step: a direction (arrows, d-pad, left stick,
/// y up) and whether submit and cancel are held.
struct NavigationInput {
    Vec2 move;            ///< -1..1 on each axis, y up
    bool submit = false;  ///< held
    bool cancel = false;  ///< held
};

/// A held direction moves the selection at once, again after kRepeatDelay, then every
/// kRepeatInterval, in unscaled time so menus work while the game is paused. Submit and cancel
/// act when they go from released to held. A direction held when a menu opens (the selection
/// comes to a usable selectable by any other way than navigation) moves nothing until it is
/// released: walking into a menu does not run its selection down the buttons. Submit waits
/// kSubmitGrace after a menu opens, so that a key mashed to skip a scene does not also click the
/// next menu's first button.
class Navigator {
public:
    static constexpr double kRepeatDelay = 0.5;     ///< seconds from a press to its first repeat
    static constexpr double kRepeatInterval = 0.1;  ///< seconds between later repeats
    static constexpr double kSubmitGrace = 0.4;     ///< seconds after a menu opens with no submit

    /// Reads one step of input at real time `now` and acts on the current event system.
    /// Follows the input without acting on it (no event system is listening), so that what is
    /// held when one listens again does not count as a new press.
    void watch(const NavigationInput& input);
    void step(const NavigationInput& input, double now);

    /// The current event system's selection if it is an active and enabled selectable.
    static GameObject* usableSelection();

private:
    void move(MoveDirection direction);
    void notice(MoveDirection direction, double now);
    MoveDirection held_ = MoveDirection::None;
    MoveDirection heldBeforeOpen_ = MoveDirection::None;  ///< ignored until released
    Ref<GameObject> lastUsable_;                          ///< the usable selection navigation last saw
    double nextMoveAt_ = 0;
    double submitFrom_ = 0;  ///< real time from which submit acts on the open menu
    bool submitHeld_ = false, cancelHeld_ = false;
};

}  // namespace vk
