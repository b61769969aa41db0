/*
 * Holds the health loss and the switching off of colliders; the deriving creature decides when to
 * call layDown.
 */
#include "game/deviants/hostile/Bugs.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

void Bugs::TakeDamage(int damage) { health -= damage; }

void Bugs::layDown() {
    for (auto* collider : gameObject().getComponentsInChildren<vk::Collider2D>()) collider->setEnabled(false);
}
