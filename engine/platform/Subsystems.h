#pragma once
// Which engine subsystems a run gets, on which back-ends.
#include <memory>
#include <string>

namespace vk {

class Engine;
class Platform;
struct Options;

/// The SDL window when one is asked for and can open, else the headless platform.
std::unique_ptr<Platform> makePlatform(const Options& options);
/// Adds input, physics, interface, animation, audio and rendering to `engine`, in frame order.
void installSubsystems(Engine& engine, Platform& platform, const Options& options);
/// Writes the last rendered frame as PNG; false (with a message on standard error) if it can't.
bool saveScreenshot(Engine& engine, const std::string& file);

}  // namespace vk
