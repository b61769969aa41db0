#pragma once
// The stain on the wall that is a face: walk into it and the face comes out of the wall, and the
// player dies of it.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class m_face : public vk::Behaviour {
public:
    vk::Ref<vk::GameObject> face;  ///< the face that comes out, hidden until then

    void Start() override;
    void OnTriggerEnter2D(vk::Collider2D& other) override;
};
