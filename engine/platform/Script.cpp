/*
 * Parses a timed script into checked lines and plays them back frame by frame. parseScript checks
 * arguments as it reads, so later code can index args without testing the count. ScriptRunner
 * handles quit and dump itself and passes other commands to handlers in one table shared by the
 * whole program, which must be filled before the lines that need them run. Each readInput first
 * runs the releases left by earlier taps, then the lines that have come due.
 */
#include "engine/platform/Script.h"

#include <climits>
#include <cstdio>
#include <map>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"

namespace vk {
namespace {

bool inRange(const std::string& s, double min, double max) { return parseNumberInRange(s, min, max).has_value(); }
bool isTouchId(const std::string& s) { return parseWholeNumberInRange(s, 0, INT_MAX).has_value(); }

/// Checks a command's arguments; returns an error text or "".
std::string checkArguments(const ScriptLine& l) {
    const auto n = l.args.size();
    const std::string& c = l.command;
    if (c == "press" || c == "release" || c == "tap" || c == "click" || c == "goto" || c == "screenshot" ||
        c == "volume")
        return n == 1 ? "" : c + " takes one argument";
    if (c == "connect" || c == "disconnect") return n == 1 && l.args[0] == "<Gamepad>" ? "" : c + " takes <Gamepad>";
    if (c == "stick")
        return n == 3 && inRange(l.args[1], -1, 1) && inRange(l.args[2], -1, 1)
                   ? ""
                   : "stick takes CONTROL X Y, X and Y from -1 to 1";
    if (c == "pointer")
        return n == 2 && (l.args[0] == "down" || l.args[0] == "up") ? "" : "pointer takes down|up UI";
    if (c == "touch") {
        if (n == 2 && l.args[0] == "up" && isTouchId(l.args[1])) return "";
        if (n == 4 && (l.args[0] == "down" || l.args[0] == "move") && isTouchId(l.args[1]) && inRange(l.args[2], 0, 1) &&
            inRange(l.args[3], 0, 1))
            return "";
        return "touch takes down|move ID X Y, or up ID (ID a whole number from 0, X and Y from 0 to 1)";
    }
    if (c == "dump" || c == "quit") return n == 0 ? "" : c + " takes no arguments";
    // A new command needs its case above even if a handler is defined for it, or its script lines
    // fail to parse.
    return "unknown command \"" + c + "\"";
}

std::map<std::string, ScriptCommands::Handler>& handlers() {
    static std::map<std::string, ScriptCommands::Handler> h;
    return h;
}

}  // namespace

double numberArgument(const ScriptLine& line, std::size_t index) {
    // at() throws if the argument is absent; text that is no number in range gives 0.
    return parseNumberInRange(line.args.at(index), -kLongestScript, kLongestScript).value_or(0);
}

bool parseScript(std::string_view text, const std::string& name, Script& out, std::string& error) {
    out = Script{name, {}};
    std::istringstream in{std::string(text)};
    double previous = 0;
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++number;
        // A '#' anywhere starts a comment, so no argument can contain one; without one, find gives
        // npos and the whole line stays.
        std::string body = raw.substr(0, raw.find('#'));
        std::istringstream words(body);
        std::string time;
        if (!(words >> time)) continue;
        auto fail = [&](const std::string& why) {
            error = name + ":" + std::to_string(number) + ": " + why;
            return false;
        };
        const bool relative = time.front() == '+';
        const std::optional<double> seconds = parseNumberInRange(relative ? time.substr(1) : time, 0, kLongestScript);
        if (!seconds)
            return fail("expected a time in seconds from 0 to " + std::to_string(static_cast<long>(kLongestScript)) +
                        " or +DT, got \"" + time + "\"");
        ScriptLine line;
        line.line = number;
        // A relative time counts from the previous command: after a line at 2, "+0.5" is due at
        // 2.5. On the first command it counts from 0.
        line.time = relative ? previous + *seconds : *seconds;
        if (line.time < previous) return fail("the time goes back before the previous line's");
        // Only a relative time can fail here: 999999 followed by +2 gives 1000001.
        if (line.time > kLongestScript) return fail("the time runs past " + std::to_string(static_cast<long>(kLongestScript)) + " s");
        if (!(words >> line.command)) return fail("expected a command after the time");
        for (std::string a; words >> a;) line.args.push_back(a);
        if (std::string why = checkArguments(line); !why.empty()) return fail(why);
        previous = line.time;
        out.lines.push_back(std::move(line));
    }
    return true;
}

void ScriptCommands::define(const std::string& command, Handler handler) { handlers()[command] = std::move(handler); }

const ScriptCommands::Handler* ScriptCommands::find(const std::string& command) {
    auto it = handlers().find(command);
    return it == handlers().end() ? nullptr : &it->second;
}

void ScriptCommands::clear() { handlers().clear(); }

bool ScriptRunner::run(const ScriptLine& line, std::string& error) {
    if (line.command == "quit") {
        Application::quit();
        return true;
    }
    if (line.command == "dump") {
        Trace::emit(Trace::state());
        return true;
    }
    // A tap is a press now and a release queued below, so no handler is looked up for "tap"
    // itself.
    std::string command = line.command == "tap" ? "press" : line.command;
    const ScriptCommands::Handler* h = ScriptCommands::find(command);
    // A command without a handler is a warning, not a failure, so the script plays on. Returning
    // here also means such a tap queues no release.
    if (!h) {
        std::fprintf(stderr, "vornik: %s:%d: \"%s\" has nothing to act on in this build\n", script_.name.c_str(),
                     line.line, line.command.c_str());
        return true;
    }
    std::string why;
    if (!(*h)(line, why)) {
        error = script_.name + ":" + std::to_string(line.line) + ": " + why;
        return false;
    }
    if (line.command == "tap") {
        ScriptLine release = line;
        release.command = "release";
        followUps_.push_back(release);
    }
    return true;
}

void ScriptRunner::readInput() {
    std::string error;
    if (runUntil(Time::unscaledTime(), error)) return;
    std::fprintf(stderr, "vornik: %s\n", error.c_str());
    Application::quit(2);
}

bool ScriptRunner::runUntil(double now, std::string& error) {
    // Swapped out so that the list is empty before any line runs: taps started below queue their
    // releases for the next call, which keeps the control held for one frame.
    std::vector<ScriptLine> followUps;
    followUps.swap(followUps_);
    for (const ScriptLine& l : followUps)
        if (!run(l, error)) return false;
    // Absorbs rounding in the clock: if sixty steps of 1/60 add up a hair short of 1, a line at 1
    // still runs in that frame and not one later.
    constexpr double kEpsilon = 1e-9;
    while (next_ < script_.lines.size() && script_.lines[next_].time <= now + kEpsilon) {
        if (!run(script_.lines[next_++], error)) return false;
        // Lines after a quit do not run, even when they are due in the same frame.
        if (Application::quitRequested()) return true;
    }
    return true;
}

}  // namespace vk
