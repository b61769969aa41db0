// A whole won run from the outside: a scripted player takes the right stairs from floor 13 down
// to floor 1 for a fixed seed and leaves by the exit door; the ending follows, the run's deviants
// are recorded and saved, and the next run of the game loads them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Random.h"
#include "support/Vornik.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kSeed = 11;

// The draws of the seed, in order: one at each right choice from floor 13 down to floor 2.
std::vector<int> drawsFor(std::uint64_t seed) {
    vk::Random::seed(seed);
    std::vector<int> ids;
    for (int floor = 12; floor >= 2; --floor) ids.push_back(vk::Random::range(0, 46));
    return ids;
}

// Every floor: walk to the right stairs and use them; on floor 1, the exit door.
std::string winningScript(const std::vector<int>& ids) {
    std::ostringstream s;
    double t = 0.2;
    auto use = [&](const char* target) {
        s << t << " goto " << target << "\n" << t + 0.2 << " tap <Keyboard>/e\n";
        t += 0.6;
    };
    use("Downstair");  // floor 13 is always normal
    for (int id : ids) use(id > 10 ? "upstair" : "Downstair");
    use("Exitdoor");
    s << t + 3.0 << " quit\n";
    return s.str();
}

struct Trace {
    std::vector<nlohmann::json> logs, scenes;
    nlohmann::json last;
};
Trace read(const RunResult& r) {
    Trace t;
    for (const auto& e : traceEvents(r.out)) {
        if (e["event"] == "log") t.logs.push_back(e);
        if (e["event"] == "scene") t.scenes.push_back(e);
        if (e["event"] == "state") t.last = e;
    }
    return t;
}

TEST(ExitWin, AScriptedRunIsWonRecordedAndLoadedByTheNextRunOfTheGame) {
    const fs::path dir = fs::temp_directory_path() / ("vornik-win-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::vector<int> ids = drawsFor(kSeed);
    const std::string save = " --save-dir " + dir.string();
    RunResult won = runVornik("--headless --trace --scene Scene0 --script - --seed " + std::to_string(kSeed) + save,
                              winningScript(ids));
    ASSERT_EQ(won.exitCode, 0) << won.out;
    const Trace first = read(won);

    // Twelve floors down, then the first win's saves at the door and the ending's 3 s later.
    ASSERT_EQ(first.logs.size(), 12u + 3u) << won.out;
    for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(first.logs[i]["text"], std::to_string(ids[i]));
    EXPECT_EQ(first.logs[11]["text"], "0");  // floor 2 to floor 1: no draw
    EXPECT_EQ(first.logs[12]["text"], "save");  // the fast run
    EXPECT_EQ(first.logs[13]["text"], "save");  // the first win
    EXPECT_EQ(first.logs[14]["text"], "save");  // before the ending
    ASSERT_EQ(first.scenes.back()["name"], "ED");
    EXPECT_NEAR(first.scenes.back()["t"].get<double>() - first.logs[12]["t"].get<double>(), 3.0, 1e-6);
    EXPECT_NEAR(first.logs[14]["t"].get<double>(), first.scenes.back()["t"].get<double>(), 1e-6);

    std::vector<bool> rd(35, false);
    for (int id : ids)
        if (id > 10) rd[static_cast<std::size_t>(id - 11)] = true;
    EXPECT_EQ(first.last["rd"], nlohmann::json(rd));
    EXPECT_EQ(first.last["secrets"], nlohmann::json({false, false, false, false, true, false})) << "a run of seconds";

    // The record's keys in the order they are stored, read as the parse meets them (an
    // order-keeping JSON type would double this file's compile time).
    std::vector<std::string> keys;
    std::ifstream file(dir / "save.txt");
    const auto stored = nlohmann::json::parse(
        file,
        [&keys](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
            if (depth == 1 && event == nlohmann::json::parse_event_t::key) keys.push_back(parsed.get<std::string>());
            return true;
        },
        false);
    ASSERT_TRUE(stored.is_object());
    EXPECT_EQ(keys, (std::vector<std::string>{"firstStart", "volumeIndex", "volume", "BrightnessIndex", "Brightness",
                                              "OPAlways", "lightOn", "lightMultipler", "languageMode", "rd", "secrets",
                                              "death", "globalFirstStart", "achievementFirstStart", "firstWin"}));
    EXPECT_EQ(stored["rd"], nlohmann::json(rd));
    EXPECT_EQ(stored["firstWin"], true);

    RunResult next = runVornik("--headless --trace --scene MainMenu --frames 3" + save);
    ASSERT_EQ(next.exitCode, 0) << next.out;
    const Trace second = read(next);
    ASSERT_EQ(second.logs.size(), 1u) << next.out;
    EXPECT_EQ(second.logs[0]["text"], "load");
    for (const char* key : {"rd", "secrets", "death"}) EXPECT_EQ(second.last[key], first.last[key]) << key;
    fs::remove_all(dir);
}

}  // namespace
