#pragma once
// What the command line asks for.
#include <optional>
#include <string>
#include <vector>

namespace vk {

struct Options {
    bool headless = false;
    bool trace = false;
    bool help = false;
    bool version = false;
    bool fullScreen = false;       ///< start the window in full screen
    std::string touchButtons = "auto";  ///< the on-screen buttons: "auto" (after a touch), "on" or "off"
    std::string scene;             ///< start here instead of at the build list's first scene
    std::optional<int> floor, deviant, language;
    std::optional<unsigned long long> seed;
    std::string script;            ///< a scripted session file, "-" for standard input
    std::optional<double> seconds;
    std::optional<long long> frames;
    std::string screenshot;
    int width = 1280, height = 720;
    std::string saveDir;
    bool noSave = false;
    std::vector<std::string> sets;  ///< "--set NAME=VALUE" assignments, in order, for the game to check
};

/// Parses argv (a value after its option, or attached with '='); on a bad argument returns
/// false with `error` naming it.
bool parseCommandLine(int argc, const char* const* argv, Options& out, std::string& error);
/// The text printed by --help.
const char* commandLineHelp();

}  // namespace vk
