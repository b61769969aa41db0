#pragma once
// Watches for the player turning back in the dark corridor: from then on the shade behind is
// gone, and the apparition stands where the player stands.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class DTB_Check : public vk::Behaviour {
public:
    vk::Ref<vk::GameObject> guiFollow;  ///< the apparition
    vk::Ref<vk::GameObject> player;
    vk::Ref<vk::GameObject> shade;

    void Start() override;
    void Update() override;
};
