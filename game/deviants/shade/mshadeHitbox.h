#pragma once
// The shade's catch zone: darkens the screen as the player nears it; its touch kills.
#include "game/deviants/shade/ShadeDarkening.h"

class mshadeHitbox : public ShadeDarkening {
public:
    void OnTriggerEnter2D(vk::Collider2D& other) override;
};
