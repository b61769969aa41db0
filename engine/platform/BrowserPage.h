#pragma once
// The game's side of its web page (the browser build only): saves copied to the browser's
// lasting storage, and the page told when the game is over.

namespace vk {

/// Called once the first scenes are loaded: every save written from now on is synced.
void browserPageStarted();

/// Called after the last frame with the exit code: the page shows that the game has ended.
void browserPageFinished(int exitCode);

}  // namespace vk
