#pragma once
// Scripted sessions: "TIME COMMAND ARGS…" a line, run against the engine in real game frames.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Subsystem.h"

namespace vk {

struct ScriptLine {
    int line = 0;       ///< 1-based line number in the file
    double time = 0;    ///< unscaled seconds since the start
    std::string command;
    std::vector<std::string> args;
};

struct Script {
    std::string name;
    std::vector<ScriptLine> lines;
};

/// The latest time a script line may have, in seconds.
inline constexpr double kLongestScript = 1e6;

/// Parses a whole script; a bad line gives false and an error "NAME:LINE: …".
bool parseScript(std::string_view text, const std::string& name, Script& out, std::string& error);

/// The number an argument of a parsed line holds (parseScript has checked it and its range).
double numberArgument(const ScriptLine& line, std::size_t index);

/// The layers that can act on a command register a handler for it.
class ScriptCommands {
public:
    using Handler = std::function<bool(const ScriptLine&, std::string& error)>;
    static void define(const std::string& command, Handler handler);
    static const Handler* find(const std::string& command);
    static void clear();
};

/// Runs the lines of a script as their time comes, at the start of each frame's input step, so
/// that the frame sees what they do. A failing line stops the run with exit code 2.
class ScriptRunner : public Subsystem {
public:
    explicit ScriptRunner(Script script) : script_(std::move(script)) {}
    void readInput() override;
    /// Runs every line due by `now`; false on a failing line, with `error` naming it.
    bool runUntil(double now, std::string& error);
    bool finished() const { return next_ >= script_.lines.size() && followUps_.empty(); }

private:
    bool run(const ScriptLine& line, std::string& error);
    Script script_;
    std::size_t next_ = 0;
    std::vector<ScriptLine> followUps_;  ///< the releases of taps, for the next frame
};

}  // namespace vk
