/*
 * Forwards a behaviour's enabled flag, routines and delayed calls to the current World. Delayed
 * calls sit in the same routine list as ordinary routines, marked by a flag, and end in
 * callOperation once their wait is over. Neither kind is accepted while the object is inactive.
 */
#include "engine/core/Behaviour.h"

#include "engine/assets/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace vk {

void Behaviour::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    // The flag is kept even for an inactive object, but the world is told nothing then.
    if (!World::exists() || !gameObject().activeInHierarchy()) return;
    if (on)
        World::current().behaviourEnabled(*this);
    else
        World::current().behaviourDisabled(*this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

void Behaviour::startRoutine(Routine routine) {
    // A routine of an inactive object never runs, as if its object had stopped it at once.
    if (!gameObject().activeInHierarchy()) return;
    World::current().routines().add(*this, std::move(routine), false);
}

void Behaviour::stopAllRoutines() { World::current().routines().stop(*this); }

namespace {
// The name is taken by value because the coroutine outlives the caller's string_view.
Routine delayedCall(Behaviour& self, std::string name, double seconds) {
    co_await Wait(seconds);
    self.callOperation(name);
}
}  // namespace

void Behaviour::invoke(std::string_view name, double seconds) {
    if (!gameObject().activeInHierarchy()) return;
    World::current().routines().add(*this, delayedCall(*this, std::string(name), seconds), true);
}

void Behaviour::cancelInvoke() { World::current().routines().stop(*this, true); }

bool Behaviour::callOperation(std::string_view name) {
    const TypeInfo* type = typeInfo();
    if (!type) return false;
    const Operation* op = type->findOperation(name);
    if (!op) return false;
    op->call(*this);
    return true;
}

}  // namespace vk
