#pragma once
// A dark-corridor shade's catch zone: darkens the screen as the player nears it; its touch
// blacks the screen out and, two seconds later, puts the player back in the ordinary corridor.
// Nobody dies here.
#include "engine/core/Routine.h"
#include "game/deviants/shade/ShadeDarkening.h"

class DTBshadeHitbox : public ShadeDarkening {
public:
    static constexpr double kReturnDelay = 2.0;
    /// How long the caught player is held where it stands: past the return, so that the scene
    /// changes before the player can move (and turn back, which would hide this zone).
    static constexpr float kHold = 2.5f;

    void OnTriggerEnter2D(vk::Collider2D& other) override;
    /// A shade that vanishes takes its darkness with it, unless it has caught the player.
    void OnDisable() override;

private:
    vk::Routine BackToCorridor();
};
