#pragma once
// The four numbered doors of the corridor. None of them ever opens: trying one rattles the
// handle against the lock.
#include "game/run/InteractionZone.h"

/// A corridor door that is always locked.
class LockedDoor : public InteractionZone {
protected:
    void Interact() override;
};

class Door1 final : public LockedDoor {};
class Door2 final : public LockedDoor {};
class Door3 final : public LockedDoor {};
class Door4 final : public LockedDoor {};
