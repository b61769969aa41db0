#pragma once
// The run-wide state every scene reads: floor, deviant id, the ids drawn, the interaction gate.
#include <array>

#include "engine/core/Behaviour.h"

class GlobalVar : public vk::Behaviour {
public:
    static inline int level = 13;         ///< current floor, 13 down to 1
    static inline int r = 0;              ///< deviant id of this floor; 0-10 normal, 11-45 a deviant
    static inline int enterMode = 0;      ///< 0 stairs/menu, 1 men's toilet, 2 women's, 3 ghost room
    static inline int languageMode = 0;   ///< 0 CNS, 1 CNT, 2 ENG, 3 JPY
    static inline bool E = true;          ///< the interaction gate
    static inline bool GuiRoom = true;    ///< the ghost-room entrance is armed on this visit
    static inline bool possessDoll = false;
    static inline bool possessInsecticide = false;
    static inline bool FirstStartGame = true;
    static inline bool FirstWin = false;
    static inline std::array<int, 13> Deviants{};  ///< entry k: the id drawn for floor k + 1

    static constexpr int kFirstDeviant = 11;
    static constexpr int kLastDeviant = 45;
    static bool isDeviant(int id) { return id >= kFirstDeviant; }

    /// Puts every static back to its value at program start (tests and soak runs only).
    static void resetStatics();

    void Start() override { E = true; }
};
