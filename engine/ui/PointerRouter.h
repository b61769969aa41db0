#pragma once
// Turns pointer presses, moves and releases into enter, exit, down, up and click events.
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/UiEvents.h"

namespace vk {

/// One pointer change as the platform or a script reported it.
struct PointerInput {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Move;  ///< what happened
    int pointerId = 0;  ///< a touch id, or kMouseLeftPointer for the mouse
    Vec2 position;      ///< screen pixels from the bottom left
    int button = 0;     ///< the mouse button of a down or up
};

/// The rules, per pointer:
/// - enter and exit follow the object under the pointer and its ancestors (the mouse always,
///   a touch while it is down; a touch enters before its down and exits after its up);
/// - a press clears the selection unless it lands on the selected object's handler; a down
///   goes to the nearest object that handles downs (or, failing that, clicks);
/// - the release sends up to that object, and a click too if the nearest click handler under
///   the release point is the object that got the down. So a drag off a button gives no click,
///   and a press on empty space clears the selection.
class PointerRouter {
public:
    /// Delivers one pointer change.
    void handle(const PointerInput& input);
    /// Sends the mouse's enter and exit again: objects may have moved under a still mouse.
    void refreshHover();
    /// The ids of the pointers that are down.
    std::vector<int> pointersDown() const;

private:
    struct Pointer {
        PointerEvent event;
        std::vector<Ref<GameObject>> hovered;  ///< objects that got enter, deepest first
        Ref<GameObject> pressed;               ///< the object that got the down
        bool down = false;
    };

    Pointer& pointer(int id);
    void hover(Pointer& p, GameObject* target);
    void press(Pointer& p, Vec2 position);
    void release(Pointer& p, Vec2 position);
    /// Moves every mouse button's pointer; the left one carries enter and exit.
    void moveMouse(Vec2 position);
    /// The pointer state of a touch, or of the mouse button `button`.
    static int stateId(int pointerId, int button) { return pointerId < 0 ? kMouseLeftPointer - button : pointerId; }

    std::map<int, Pointer> pointers_;
    bool mouseSeen_ = false;
};

}  // namespace vk
