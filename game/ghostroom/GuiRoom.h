#pragma once
// The ghost room: a zone at door 4 that pulls the player in (door open, a flash, the room loads),
// the room's lamps coming on in two steps, the door back to the same floor, and the room's
// second door, which only leads into the room again.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/run/InteractionZone.h"

class ScreenFlash;

class GuiRoom : public vk::Behaviour {
public:
    static constexpr double kFlashDelay = 0.2, kLoadDelay = 2.0;

    vk::Ref<vk::GameObject> Door4Open;  ///< door 4 drawn standing open
    vk::Ref<ScreenFlash> sf;

    void Start() override;
    void OnTriggerEnter2D(vk::Collider2D& other) override;

private:
    bool taking_ = false;  ///< the player is being taken in: one visit, one sequence
    vk::Routine enter();
    vk::Routine load();
};

class GuiRoom_LightControl : public vk::Behaviour {
public:
    static constexpr int kLamps = 13;
    static constexpr double kStep = 2.0;

    vk::Ref<vk::GameObject> L0, L1, L2, L3, L4, L5, L6, L7, L8, L9, L10, L11, L12;

    void Start() override;

private:
    vk::Routine firstLights();
    vk::Routine lastLight();
};

/// The way back to the corridor of the same floor; the room will not take the player again
/// until a stair is used.
class GuiRoomDoor : public InteractionZone {
protected:
    void Interact() override;
};

/// The room's second door: it leads into the room again.
class GuiRoomDoorF : public InteractionZone {
protected:
    void Interact() override;
};
