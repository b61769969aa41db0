#pragma once
// Runs a game from its command line: engine, platform, first scene, script, trace.
#include <functional>
#include <string>

#include "engine/platform/Options.h"

namespace vk {

class Engine;

/// The game's part of start-up: register its state fields, apply its options. False stops.
using GameSetup = std::function<bool(Engine& engine, const Options& options, std::string& error)>;

/// Runs until the game quits, the window closes or the time limit is reached; the exit code.
int run(const Options& options, const char* executable, const GameSetup& setup);

}  // namespace vk
