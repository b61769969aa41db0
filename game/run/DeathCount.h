#pragma once
// The nine ways to die, remembered across runs; suffering all nine earns a secret.
#include <array>

#include "engine/core/Behaviour.h"

/// The slots of `DeathCount::death`, one per way to die.
enum class DeathSlot { Gnathosaur, MonsterGuard, Ghost, FalseElevator, FalseExit, CryingGirl, Shade, Bugs, Face };

class DeathCount : public vk::Behaviour {
public:
    static constexpr int kSlots = 9;
    static inline std::array<bool, kSlots> death{};

    /// Marks a death: the first time for its slot it saves and runs the all-deaths test.
    static void mark(DeathSlot slot);
    /// The all-deaths test: every slot set earns secret 2.
    static void Deathcount();
    static void resetStatics() { death.fill(false); }
};
