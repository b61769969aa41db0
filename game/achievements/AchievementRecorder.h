#pragma once
// The achievement flags: one per deviant met on a winning run, and the six secrets.
#include <array>

#include "engine/core/Behaviour.h"

class AchievementRecorder : public vk::Behaviour {
public:
    static constexpr int kDeviantCount = 35;
    static constexpr int kSecretCount = 6;
    static inline std::array<bool, kDeviantCount> rd{};     ///< entry i: deviant id 11 + i recorded
    static inline std::array<bool, kSecretCount> secrets{};  ///< entry i: secret i earned
    static inline bool firstStartGame = true;

    /// The rd entry of deviant id `id`, or -1 for a normal floor's id.
    static int entryOf(int id) { return id >= 11 && id <= 45 ? id - 11 : -1; }
    /// Records every deviant drawn on this run's floors.
    static void recordRun();
    static void resetStatics();

    void Awake() override;
};

/// Earning a secret, the same steps for every rule: if not yet earned, set the flag, save, flash
/// and present its badge. True if it was earned now.
bool earnSecret(int index);
