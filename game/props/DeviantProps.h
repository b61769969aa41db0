#pragma once
// Corridor props that are simply gone on one deviant id each.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/run/GlobalVar.h"

/// One of the ceiling lamps: missing on id 32.
class Light3 : public vk::Behaviour {
public:
    static constexpr int kMissingOn = 32;
    void Start() override { gameObject().setActive(GlobalVar::r != kMissingOn); }
};

/// The potted plant: missing on id 25 (the soil it leaves behind belongs to that deviant).
class Plant : public vk::Behaviour {
public:
    static constexpr int kMissingOn = 25;
    void Start() override { gameObject().setActive(GlobalVar::r != kMissingOn); }
};
