#pragma once
// The false note of the false notice board: one page that opens and closes with each reading.
// It freezes game time but leaves interactions open, so the next reading closes it.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Menu_PaperFalse : public vk::Behaviour {
public:
    static inline bool ifCheckingFalse = false;  ///< the false note is open (the pause input waits)

    vk::Ref<vk::GameObject> paperMenuUI;  ///< its panel

    void Update() override;

    void Check();
    void Resume();
};
