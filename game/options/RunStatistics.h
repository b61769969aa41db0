#pragma once
// What the player has done over every run, counted from the game's own events: a run timer
// made, a floor judged, a death marked, the exit reached, a deviant floor entered.
#include <array>

#include <nlohmann/json.hpp>

#include "game/achievements/AchievementRecorder.h"
#include "game/run/DeathCount.h"

class RunStatistics {
public:
    static inline int runsStarted = 0;
    static inline int wins = 0;
    static inline float bestTime = 0;  ///< seconds of the fastest win; 0 before the first
    static inline int bestStreak = 0;  ///< most floors judged right in a row
    static inline int streak = 0;      ///< floors judged right in a row in this run (not stored)
    static inline std::array<int, DeathCount::kSlots> deaths{};
    static inline std::array<bool, AchievementRecorder::kDeviantCount> met{};  ///< entry i: id 11 + i

    /// A run's timer was made: a new run begins.
    static void runStarted();
    /// A choice at the stairs: right (a normal floor down, a deviant floor up) or wrong.
    static void floorJudged(bool right);
    static void died(DeathSlot slot);
    /// The exit was reached after `seconds` of run time.
    static void won(float seconds);
    /// A floor with this deviant id was entered (normal ids are ignored).
    static void deviantMet(int id);
    /// How many distinct deviants were met.
    static int deviantsMet();

    /// The record as the options file and the trace write it.
    static nlohmann::ordered_json toJson();
    /// Reads a stored record; each bad field is named in the returned lines and keeps its value.
    static std::vector<std::string> fromJson(const nlohmann::json& stored);

    static void resetStatics();
};
