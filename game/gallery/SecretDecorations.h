#pragma once
// What earned secrets change in the world: decorations that glint when the player comes near,
// and the objects shown, hidden or swapped by one secret each.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

/// On a decoration with a trigger zone: the player's entering shows the glint.
class Secrets_ShiningControl : public vk::Behaviour {
public:
    vk::Ref<vk::GameObject> shining;
    void OnTriggerEnter2D(vk::Collider2D& other) override;
};

/// On the glint: its animation's last frame hides it again.
class Secrets_Shining : public vk::Behaviour {
public:
    void Stop() { gameObject().setActive(false); }
};

/// Hides itself at the end of its animation.
class s1 : public vk::Behaviour {
public:
    void Deactive() { gameObject().setActive(false); }
};

/// Kept at scene start only once its secret is earned.
class SecretGated : public vk::Behaviour {
public:
    void Start() override;

protected:
    explicit SecretGated(int secret) : secret_(secret) {}

private:
    int secret_;
};

class s2 : public SecretGated {
public:
    s2() : SecretGated(1) {}
};
class s4 : public SecretGated {
public:
    s4() : SecretGated(3) {}
};
class s5 : public SecretGated {
public:
    s5() : SecretGated(4) {}
};
class s6 : public SecretGated {
public:
    s6() : SecretGated(5) {}
};

/// Shows `button2` in place of `button1` once every way to die has been met, each time its
/// object is shown.
class s3 : public vk::Behaviour {
public:
    vk::Ref<vk::GameObject> button1, button2;
    void OnEnable() override;
};
