/*
 * Counts a death in the statistics on each call, but saves and tests for the secret only when a
 * slot is marked for the first time.
 */
#include "game/run/DeathCount.h"

#include <algorithm>

#include "engine/assets/FieldCodec.h"
#include "game/achievements/AchievementRecorder.h"
#include "game/menus/MainMenu.h"
#include "game/options/RunStatistics.h"

void DeathCount::mark(DeathSlot slot) {
    RunStatistics::died(slot);
    bool& flag = death[static_cast<std::size_t>(slot)];
    if (flag) return;
    // Set before the all-deaths test, which must count this death.
    flag = true;
    MainMenu::Save();
    Deathcount();
}

void DeathCount::Deathcount() {
    if (std::all_of(death.begin(), death.end(), [](bool d) { return d; })) earnSecret(2);
}

namespace {
const bool registered = vk::registerComponent<DeathCount>("DeathCount");
}
