// A whole descent from the outside: a scripted player takes the right stairs on every floor.
#include <gtest/gtest.h>

#include <sstream>

#include "support/Vornik.h"
#include "tests/e2e/RunDraws.h"

namespace {

using vktest::drawsFor;

// Every floor: walk to the right stairs and use them.
std::string descentScript(const std::vector<int>& ids) {
    std::ostringstream s;
    double t = 0.2;
    auto take = [&](const char* stairs) {
        s << t << " goto " << stairs << "\n" << t + 0.2 << " tap <Keyboard>/e\n";
        t += 0.6;
    };
    take("Downstair");  // floor 13 is always normal
    for (int id : ids) take(id > 10 ? "upstair" : "Downstair");
    s << t << " quit\n";
    return s.str();
}

TEST(RightStairs, AScriptedDescentReachesFloorOneAndLogsEveryDraw) {
    const std::uint64_t seed = 7;
    const std::vector<int> ids = drawsFor(seed);
    RunResult r = runVornik("--headless --no-save --scene Scene0 --trace --seed 7 --script -", descentScript(ids));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    std::vector<std::string> logs, scenes;
    nlohmann::json last;
    for (const auto& e : traceEvents(r.out)) {
        if (e["event"] == "log") logs.push_back(e["text"]);
        if (e["event"] == "scene") scenes.push_back(e["name"]);
        if (e["event"] == "state") last = e;
    }
    std::vector<std::string> expected;
    for (int id : ids) expected.push_back(std::to_string(id));
    expected.push_back("0");  // floor 2 to floor 1: no draw
    EXPECT_EQ(logs, expected);
    // The first scene, then the corridor, then one load for each of the twelve floors below.
    ASSERT_EQ(scenes.size(), 2u + 12u);
    for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(scenes[2 + i], ids[i] == 17 ? "Scene5" : "Scene0");
    EXPECT_EQ(last["level"], 1);
    EXPECT_EQ(last["r"], 0);
    for (std::size_t floor = 2; floor <= 12; ++floor) EXPECT_EQ(last["Deviants"][floor - 1], ids[12 - floor]);
}

}  // namespace
