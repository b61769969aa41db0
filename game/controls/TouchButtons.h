#pragma once
// The on-screen buttons show for a player who touches the screen and step aside for one who uses
// keys or a pad: they follow the device in use, unless a setting forces them on or off.
#include "engine/core/Behaviour.h"

class TouchButtons : public vk::Behaviour {
public:
    enum class Mode { Auto, Shown, Hidden };
    static inline Mode mode = Mode::Auto;  ///< the player's setting (and --touch-buttons)

    /// Whether the buttons show now, for the mode and the device in use.
    static bool shown();
    /// Shows or hides the buttons under this object through its canvas group.
    void Update() override;
};
