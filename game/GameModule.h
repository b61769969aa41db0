#pragma once
// The game's start-up: what it adds to the engine before the first scene loads.
#include <string>

namespace vk {
class Engine;
struct Options;
}  // namespace vk

namespace game {

/// Checks the game's own command-line values (`--set`) before anything is loaded.
bool checkOptions(const vk::Options& options, std::string& error);

/// Registers the game's trace fields and applies its command-line options.
bool setup(vk::Engine& engine, const vk::Options& options, std::string& error);

/// Every static of the game back to its value at program start, as a new process finds them.
void resetStatics();

}  // namespace game
