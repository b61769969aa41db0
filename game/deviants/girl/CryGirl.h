#pragma once
// The crying girl's appearance zone: walking into it puts out the corridor's light there and
// shows the girl in a light of her own. Its cue sounds at most once a floor visit.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class CryGirl : public vk::Behaviour {
public:
    static inline bool first = true;  ///< the appearance cue has not played since the last reset

    vk::Ref<vk::GameObject> L;       ///< the corridor's own light at this spot
    vk::Ref<vk::GameObject> girl;
    vk::Ref<vk::GameObject> Lgirl;   ///< the girl's own light

    void Start() override;
    void OnTriggerEnter2D(vk::Collider2D& other) override;
};
