// The executable from the outside: flags, scripts, exit codes and the trace.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "support/Vornik.h"

namespace {

// Help exits with 0, while a bad command line must exit with 2 and say what was wrong with it.
TEST(CommandLine, HelpAndBadArguments) {
    RunResult help = runVornik("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--headless"), std::string::npos);

    struct Case {
        const char* args;
        const char* mentions;
    };
    // Each case pairs arguments with a fragment of the expected message, so the wording around it
    // may change. The values nan and inf are ones the standard number parsers accept, and 1e400 is
    // beyond a double, so these need checks past a plain failed parse.
    const Case cases[] = {
        {"--headless --bogus", "--bogus"},
        {"--headless --floor 14", "--floor"},
        {"--headless --deviant x", "--deviant"},
        {"--headless --size 12", "WIDTHxHEIGHT"},
        {"--headless --size 20000x1080", "--size: expected WIDTHxHEIGHT, each from 1 to 16384"},
        {"--headless --seconds 1 --frames 2", "exclude"},
        {"--headless --scene", "needs a value"},
        {"--headless --scene=", "--scene needs a value"},
        {"--headless=yes", "--headless takes no value"},
        {"--headless --floor=0", "--floor: expected a floor from 1 to 13"},
        {"--headless --bogus=1", "\"--bogus=1\""},
        {"--headless --seconds nan", "--seconds: expected a number of seconds"},
        {"--headless --seconds inf", "--seconds: expected a number of seconds"},
        {"--headless --seconds 1e400", "--seconds: expected a number of seconds"},
        {"--headless --seconds -1", "--seconds: expected a number of seconds"},
        {"--headless --script " VORNIK_TEST_DATA, "is a folder, not a regular file"},
        {"--headless --script " VORNIK_TEST_DATA "/no-such.script", "no-such.script: no such file"},
    };
    // EXPECT lets the loop go on after a mismatch, so one run reports every failing case, each
    // with its arguments.
    for (const Case& c : cases) {
        RunResult r = runVornik(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args;
        EXPECT_NE(r.out.find(c.mentions), std::string::npos) << c.args << " -> " << r.out;
    }
}

// The version output must match to the last character. The second run attaches its values with an
// equals sign, and the trace shows that the scene and the frame count arrived.
TEST(CommandLine, VersionAndValuesAttachedWithAnEqualsSign) {
    RunResult version = runVornik("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "vornik " VORNIK_VERSION "\n");

    RunResult r = runVornik("--headless --scene=EngineProbe --frames=3 --trace --size=320x180 --seed=7");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    auto events = traceEvents(r.out);
    // The trace ends with a quit event and the final state stands just before it. The size is
    // asserted first because size() - 2 is unsigned and would wrap on a shorter list.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2]["scene"], "EngineProbe");
    EXPECT_EQ(events[events.size() - 2]["frame"], 3);
}

// Collects the option names from the help output and looks for each in the manual page, so an
// option added to the help alone fails here. The other direction is not tested.
TEST(CommandLine, TheManualPageDescribesEveryOptionOfTheHelp) {
    std::ifstream file(VORNIK_SOURCE_DIR "/dist/vornik.6");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string manual((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(manual.empty());
    const std::string help = runVornik("--help").out;
    // Stops at the first character that is neither a lower-case letter nor a dash, so
    // "--size=320x180" would yield "--size".
    const std::regex option("--[a-z][a-z-]*");
    int options = 0;
    for (auto it = std::sregex_iterator(help.begin(), help.end(), option); it != std::sregex_iterator(); ++it) {
        std::string roff;  // roff writes each '-' of an option as "\-"
        // For example, "--no-save" is searched for as "\-\-no\-save".
        for (char c : it->str()) roff += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(manual.find(roff), std::string::npos) << it->str() << " is not in dist/vornik.6";
        ++options;
    }
    // Guards against an empty pass: if the pattern matched nothing, the loop would check nothing.
    // Repeated mentions of an option count again.
    EXPECT_GE(options, 15);
}

// The scripts arrive on standard input, so the messages name "stdin" and a line counted from 1.
// Comment lines count too, as the second case shows.
TEST(CommandLine, BadScriptLinesStopWithTheirLineNumber) {
    // A leading + makes a time relative to the line before, so 999999 followed by +2 gives
    // 1000001, past the limit of 1000000. Other cases probe number limits: 1e-310 and 1e-320 are
    // below the normal range of a double, and 1e39 fits a double but not a float.
    const std::pair<const char*, const char*> cases[] = {
        {"0 press <Keyboard>/e\nsoon press x\n", "stdin:2: expected a time"},
        {"# comment\n0.5 jump\n", "stdin:2: unknown command \"jump\""},
        {"1 dump\n0.5 dump\n", "stdin:2: the time goes back"},
        {"0 stick <Gamepad>/leftStick 1\n", "stdin:1: stick takes"},
        {"0 touch down 1 0.5\n", "stdin:1: touch takes"},
        {"0 connect <Keyboard>\n", "stdin:1: connect takes"},
        {"0 dump\n1e-310 dump\n", "stdin:2: expected a time in seconds"},
        {"nan dump\n", "stdin:1: expected a time in seconds"},
        {"0 dump\n+nan dump\n", "stdin:2: expected a time in seconds"},
        {"1e7 dump\n", "stdin:1: expected a time in seconds from 0 to 1000000"},
        {"999999 dump\n+2 dump\n", "stdin:2: the time runs past"},
        {"0 stick <Gamepad>/leftStick 1e39 0\n", "stdin:1: stick takes CONTROL X Y, X and Y from -1 to 1"},
        {"0 stick <Gamepad>/leftStick 0 nan\n", "stdin:1: stick takes"},
        {"0 touch down 99999999999 0.5 0.5\n", "stdin:1: touch takes"},
        {"0 touch down 1 0.5 inf\n", "stdin:1: touch takes"},
        {"0 touch move 1 1e-320 0.5\n", "stdin:1: touch takes"},
        {"0 touch up 1e40\n", "stdin:1: touch takes"},
    };
    for (const auto& [script, message] : cases) {
        RunResult r = runVornik("--headless --scene EngineProbe --script -", script);
        EXPECT_EQ(r.exitCode, 2) << script;
        EXPECT_NE(r.out.find(message), std::string::npos) << r.out;
    }
}

// The stop for missing fonts has its own exit code, 3, apart from the 2 of a bad command line.
TEST(CommandLine, WithoutTheFontsTheGameStopsNamingThemAndTheirPackages) {
    // A font configuration that lists no font at all.
    const std::string config = testing::TempDir() + "vornik-no-fonts-" + std::to_string(getpid()) + ".conf";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the game starts and reads it.
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>"
                          << "<cachedir>" << testing::TempDir() << "vornik-no-fonts-cache</cachedir></fontconfig>\n";
    const RunResult r = runVornik("--headless --scene MainMenu --frames 2 --no-save", "", "FONTCONFIG_FILE=" + config);
    EXPECT_EQ(r.exitCode, 3);
    for (const char* named : {"WenQuanYi Bitmap Song", "WenQuanYi Zen Hei", "xfonts-wqy", "fonts-wqy-zenhei"})
        EXPECT_NE(r.out.find(named), std::string::npos) << named << " in " << r.out;
    // Reached after a mismatch as well, because the EXPECT checks above do not leave the test.
    std::remove(config.c_str());
}

// Having nowhere to save is a notice, not an error: the run must still exit with 0.
TEST(CommandLine, WithoutAHomeFolderTheGameSaysOnceThatItCannotSave) {
    const RunResult r = runVornik("--headless --scene MainMenu --frames 2", "", "-u HOME -u XDG_DATA_HOME");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    const std::size_t said = r.out.find("neither XDG_DATA_HOME nor HOME is set");
    ASSERT_NE(said, std::string::npos) << r.out;
    // The message itself holds XDG_DATA_HOME, starting 8 characters in. Searching from 20
    // characters in skips that one, so a hit here means the variable was named again.
    EXPECT_EQ(r.out.find("XDG_DATA_HOME", said + 20), std::string::npos) << r.out;
    // With saving turned off the missing folder does not matter, so the notice must stay away.
    const RunResult quiet = runVornik("--headless --scene MainMenu --frames 2 --no-save", "", "-u HOME -u XDG_DATA_HOME");
    EXPECT_EQ(quiet.out.find("XDG_DATA_HOME"), std::string::npos) << quiet.out;
}

// Sorts the trace by event type, keeping its order, then checks the scene, the log lines and the
// two closing events.
TEST(CommandLine, HeadlessTraceShowsSceneLogLinesAndFinalState) {
    RunResult r = runVornik("--headless --scene EngineProbe --seconds 2 --trace");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    auto events = traceEvents(r.out);
    std::vector<std::string> scenes, logs;
    for (const auto& e : events) {
        if (e["event"] == "scene") scenes.push_back(e["name"]);
        if (e["event"] == "log") logs.push_back(e["text"]);
    }
    // Asserted first, because back() on an empty vector is undefined.
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.back(), "EngineProbe");
    // A line at start, then one every 0.5 s of the 2 s run.
    EXPECT_EQ(logs, (std::vector<std::string>{"probe", "probe 1", "probe 2", "probe 3"}));
    ASSERT_GE(events.size(), 2u);
    const auto& state = events[events.size() - 2];
    EXPECT_EQ(state["event"], "state");
    EXPECT_EQ(state["scene"], "EngineProbe");
    // 2 s at 60 frames a second.
    EXPECT_EQ(state["frame"], 120);
    EXPECT_EQ(events.back()["event"], "quit");
}

// The dump falls at 0.25 s, frame 15 at 60 frames a second. The quit comes 0.25 s after it, so the
// dump set for 5 s is not reached and adds no third state.
TEST(CommandLine, ScriptDumpsStateAndQuits) {
    RunResult r = runVornik("--headless --scene EngineProbe --trace --script -", "0.25 dump\n+0.25 quit\n5 dump\n");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    std::vector<nlohmann::json> states;
    for (const auto& e : traceEvents(r.out))
        if (e["event"] == "state") states.push_back(e);
    ASSERT_EQ(states.size(), 2u);  // the dump, and the final state at the quit
    EXPECT_EQ(states[0]["frame"], 15);
    EXPECT_NEAR(states[0]["t"].get<double>(), 0.25, 1e-9);
    EXPECT_EQ(states[1]["frame"], 30);  // the quit at 0.5 s ends the run after frame 30
}

}  // namespace

namespace {

// --set: an option or a control for one run; a bad name or value stops before anything loads.
// With captions on, the trace says which caption showed and from where, and the final state
// carries the statistics.
TEST(CommandLine, SetChecksItsNamesAndTheTraceCarriesCaptionsAndStatistics) {
    // An unknown name, a bad value, a keyboard control for a gamepad slot, and no value at all.
    // The single quotes protect < and >, which a shell would take as redirections.
    const std::pair<const char*, const char*> bad[] = {
        {"--headless --set subtitles=on", "unknown option \"subtitles\""},
        {"--headless --set captions=loud", "expected on or off"},
        {"--headless --set 'interact.pad1=<Keyboard>/q'", "expected a gamepad control"},
        {"--headless --set", "needs a value"},
    };
    for (auto [args, message] : bad) {
        RunResult r = runVornik(args);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_NE(r.out.find(message), std::string::npos) << args << " -> " << r.out;
    }
    EXPECT_NE(runVornik("--help").out.find("--set NAME=VALUE"), std::string::npos);

    // Binds L as the second key for moving right and holds it from 0.2 s to 9 s, so the player's
    // walk depends on that binding. Language 2 is English, which the caption text checked below
    // relies on.
    RunResult r = runVornik("--headless --no-save --scene Scene0 --floor 5 --deviant 24 --language 2 --set captions=on "
                            "--set 'move-right.key2=<Keyboard>/l' --trace --script -",
                            "0.2 press <Keyboard>/l\n9 release <Keyboard>/l\n9.5 quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    bool buzzing = false;
    nlohmann::json last;
    for (const nlohmann::json& e : traceEvents(r.out)) {
        // Each buzzing caption is checked for text and side; the flag makes sure that at least one
        // came.
        if (e["event"] == "caption" && e["key"] == "buzzing") {
            buzzing = true;
            EXPECT_EQ(e["text"], "Buzzing");
            EXPECT_EQ(e["side"], "right");
        }
        // Overwritten by each state event, so after the loop it holds the final one.
        if (e["event"] == "state") last = e;
    }
    EXPECT_TRUE(buzzing) << "the swarm ahead was heard and captioned";
    // Also fails when no state event came, since last is then null and contains nothing; the reads
    // below need it to hold.
    ASSERT_TRUE(last.contains("stats"));
    EXPECT_EQ(last["stats"]["runsStarted"], 1);
    EXPECT_GT(last["player"]["x"].get<double>(), -10.0) << "the key bound for this run walked the player";
}

}  // namespace
