#pragma once
// A creature the insecticide can hurt. Its object carries the tag "bugs", which is how the
// spray's hitbox recognises it; the creature itself decides what a loss of health means.
#include "engine/assets/Registry.h"
#include "engine/core/Behaviour.h"

class Bugs : public vk::Behaviour {
public:
    int health = 0;  ///< remaining health; the creature is dead at 0 or below

    /// Takes `damage` off the health, with no lower bound and no other effect.
    void TakeDamage(int damage);

protected:
    Bugs() = default;  // only the creatures that derive from it are placed in scenes

    /// A dead creature blocks nothing and touches nothing: every collider of its object and of
    /// its parts is switched off, its body left lying where it fell.
    void layDown();
};

/// Registers the damageable creature's editable field for a creature type.
template <class T>
void describeBugs(vk::TypeBuilder<T>& t) {
    t.field("health", &Bugs::health);
}
