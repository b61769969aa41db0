/*
 * Keeps counts over all runs in static fields and converts them to and from the "stats" part of
 * the options file. Each event method updates its fields and then saves the whole options file at
 * once; events that change nothing stored skip the write. On load, OptionsFile passes the parsed
 * part to fromJson, which overwrites the fields in place.
 */
#include "game/options/RunStatistics.h"

#include <algorithm>
#include <string>

#include "engine/persist/BoundedJson.h"
#include "game/options/OptionsFile.h"

void RunStatistics::runStarted() {
    ++runsStarted;
    // Only the current streak ends with the run; bestStreak carries over.
    streak = 0;
    OptionsFile::save();
}

void RunStatistics::floorJudged(bool right) {
    streak = right ? streak + 1 : 0;
    // Writes only for a new record. With a best of 3 and a streak of 3, a right choice makes 4 and
    // saves; a wrong one sets 0 and returns here, since the streak itself is not stored.
    if (streak <= bestStreak) return;
    bestStreak = streak;
    OptionsFile::save();
}

void RunStatistics::died(DeathSlot slot) {
    ++deaths[static_cast<std::size_t>(slot)];
    streak = 0;
    OptionsFile::save();
}

void RunStatistics::won(float seconds) {
    ++wins;
    // 0 means no win yet, so the first win sets the time. After that only a faster one does: with
    // 300 stored, 280 replaces it and 310 does not.
    if (bestTime <= 0 || seconds < bestTime) bestTime = seconds;
    OptionsFile::save();
}

void RunStatistics::deviantMet(int id) {
    int entry = AchievementRecorder::entryOf(id);
    // A negative entry means the id is no deviant. One already met returns too, so entering its
    // floor again causes no write.
    if (entry < 0 || met[static_cast<std::size_t>(entry)]) return;
    met[static_cast<std::size_t>(entry)] = true;
    OptionsFile::save();
}

int RunStatistics::deviantsMet() { return static_cast<int>(std::count(met.begin(), met.end(), true)); }

namespace {
// JSON keys, indexed by death slot. Both toJson and fromJson use them, so renaming one makes its
// count in existing files read as missing.
constexpr const char* kDeathNames[DeathCount::kSlots] = {"gnathosaur",    "monsterGuard", "ghost",
                                                         "falseElevator", "falseExit",    "cryingGirl",
                                                         "shade",         "bugs",         "face"};
}  // namespace

nlohmann::ordered_json RunStatistics::toJson() {
    nlohmann::ordered_json byKind = nlohmann::ordered_json::object();
    for (int i = 0; i < DeathCount::kSlots; ++i) byKind[kDeathNames[i]] = deaths[static_cast<std::size_t>(i)];
    nlohmann::ordered_json metIds = nlohmann::ordered_json::array();
    // Stores ids rather than positions: entries 0 and 3 become [11, 14]. fromJson turns them back
    // through entryOf.
    for (int i = 0; i < AchievementRecorder::kDeviantCount; ++i)
        if (met[static_cast<std::size_t>(i)]) metIds.push_back(11 + i);
    return {{"runsStarted", runsStarted}, {"wins", wins},     {"bestTime", bestTime},
            {"bestStreak", bestStreak},   {"deaths", byKind}, {"deviantsMet", metIds}};
}

std::vector<std::string> RunStatistics::fromJson(const nlohmann::json& stored) {
    std::vector<std::string> problems;
    if (!stored.is_object()) return {"stats: expected an object"};
    // Checks one count and leaves `out` alone if it is missing, negative, not an integer or above
    // a billion; the limit keeps the value within a 32-bit int.
    auto count = [&](const nlohmann::json& parent, const char* key, int& out, const std::string& where) {
        auto it = parent.find(key);
        if (it == parent.end()) return problems.push_back(where + key + ": missing");
        if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > 1'000'000'000)
            return problems.push_back(where + key + ": expected a count");
        out = it->get<int>();
    };
    count(stored, "runsStarted", runsStarted, "stats.");
    count(stored, "wins", wins, "stats.");
    count(stored, "bestStreak", bestStreak, "stats.");
    if (auto it = stored.find("bestTime"); it == stored.end() || !it->is_number() || it->get<double>() < 0)
        problems.push_back("stats.bestTime: expected seconds");
    else
        bestTime = it->get<float>();
    if (auto it = stored.find("deaths"); it == stored.end() || !it->is_object()) {
        problems.push_back("stats.deaths: expected an object");
    } else {
        for (int i = 0; i < DeathCount::kSlots; ++i)
            count(*it, kDeathNames[i], deaths[static_cast<std::size_t>(i)], "stats.deaths.");
    }
    if (auto it = stored.find("deviantsMet"); it == stored.end() || !it->is_array()) {
        problems.push_back("stats.deviantsMet: expected a list of deviant ids");
    } else {
        // Entries are only switched on, never off, so the list adds to what `met` already holds
        // and a repeated id does no harm. A bad id is reported and the rest are still read.
        for (const nlohmann::json& id : *it) {
            int entry = id.is_number_integer() ? AchievementRecorder::entryOf(id.get<int>()) : -1;
            if (entry < 0)
                problems.push_back("stats.deviantsMet: " + vk::jsonExcerpt(id) + " is no deviant id");
            else
                met[static_cast<std::size_t>(entry)] = true;
        }
    }
    return problems;
}

// Clears memory only; the file keeps its values until the next save.
void RunStatistics::resetStatics() {
    runsStarted = wins = bestStreak = streak = 0;
    bestTime = 0;
    deaths = {};
    met = {};
}
