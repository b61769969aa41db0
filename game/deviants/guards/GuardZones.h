#pragma once
// The guards' look and reaction zones: trigger zones that hold an animator bool up while the
// player stands inside them. The animations do the rest and call back into the guard's sounds.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace vk {
class Animator;
class BoxCollider2D;
}  // namespace vk

/// A zone that sets the bool `param` of a guard's animator while the player is inside.
class GuardZone : public vk::Behaviour {
public:
    vk::Ref<vk::Animator> anim;      ///< the guard this zone drives, found at the first frame
    vk::Ref<vk::BoxCollider2D> box;  ///< the zone itself

    void Start() override;
    void OnTriggerEnter2D(vk::Collider2D& other) override;
    void OnTriggerExit2D(vk::Collider2D& other) override;

protected:
    explicit GuardZone(const char* param) : param_(param) {}
    /// The object whose animator the zone drives.
    virtual vk::GameObject* guard() { return &gameObject(); }
    void takeParts();

private:
    const char* param_;
};

/// The common guard in the booth: glances up from his paper while the player is near. Stays
/// away on the floors where another guard sits in his place.
class GuardCBehavior : public GuardZone {
public:
    GuardCBehavior() : GuardZone("Enter") {}
    void Start() override;
    /// Whether the common guard leaves the booth to another guard on deviant id `r`.
    static bool replacedOn(int r) { return r == 12 || r == 13 || r == 14 || r == 16; }
};

/// The guard sitting upside down: reacts like the common guard.
class GuardInverseBehavior : public GuardZone {
public:
    GuardInverseBehavior() : GuardZone("Enter") {}
};

/// The look zone on the left of the guard tagged "guard": he looks that way.
class GuardLeft : public GuardZone {
public:
    GuardLeft() : GuardZone("Left") {}

protected:
    vk::GameObject* guard() override { return vk::GameObject::findWithTag("guard"); }
};

/// The look zone on the right of the guard tagged "guard": his head turns round after the player.
class GuardRight : public GuardZone {
public:
    GuardRight() : GuardZone("Right") {}

protected:
    vk::GameObject* guard() override { return vk::GameObject::findWithTag("guard"); }
};

/// The zone right of the booth that turns the common guard's head after a player who passed.
class GuardRightC : public GuardZone {
public:
    GuardRightC() : GuardZone("Right") {}

protected:
    vk::GameObject* guard() override { return vk::GameObject::find("c-guard"); }
};
