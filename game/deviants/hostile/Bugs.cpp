#include "game/deviants/hostile/Bugs.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

void Bugs::TakeDamage(int damage) { health -= damage; }

namespace {
void switchOffColliders(vk::GameObject& object) {
    for (auto* collider : object.getComponents<vk::Collider2D>()) collider->setEnabled(false);
    for (vk::Transform* child : object.transform().children()) switchOffColliders(child->gameObject());
}
}  // namespace

void Bugs::layDown() { switchOffColliders(gameObject()); }
