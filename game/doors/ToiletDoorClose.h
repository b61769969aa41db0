#pragma once
// Just inside a toilet: the door the player came in by swings shut behind them, once a visit.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class ToiletDoorClose : public vk::Behaviour {
public:
    vk::Ref<vk::GameObject> door;  ///< the picture of the door standing open

    void OnTriggerEnter2D(vk::Collider2D& other) override;
};
