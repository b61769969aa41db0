#pragma once
// A door that swings open by itself as something passes (door 3 on id 18): the first time with
// its creak, later silently.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class DoorOpen : public vk::Behaviour {
public:
    vk::Ref<vk::GameObject> door;  ///< the picture of the opened door
    bool first = true;             ///< the creak has not played yet

    void Start() override;
    void OnTriggerEnter2D(vk::Collider2D& other) override;
};
