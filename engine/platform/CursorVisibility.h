#pragma once
// When the mouse cursor shows: while a menu is open, and in play for a moment after the mouse
// last moved, so it does not sit over the picture. Pure logic; the platform applies it.

namespace vk {

class CursorVisibility {
public:
    static constexpr double kIdleSeconds = 2.0;  ///< in play, a still mouse hides after this long

    /// The mouse moved (or a button went down) at `now`, in real seconds.
    void mouseMoved(double now) { lastMove_ = now; }
    /// Whether a menu (a selected button) is showing.
    void setMenuShowing(bool showing) { menuShowing_ = showing; }
    bool visible(double now) const { return menuShowing_ || now - lastMove_ < kIdleSeconds; }

private:
    double lastMove_ = 0;
    bool menuShowing_ = false;
};

}  // namespace vk
