#pragma once
// Where the running program lives, as the system knows it.
#include <filesystem>

namespace vk {

/// The folder of the running executable with links resolved, from the system (on Linux the
/// target of /proc/self/exe), so an install found on PATH or moved elsewhere still finds what
/// lies beside it. `argv0` serves only where the system cannot tell, and only when it names a
/// path: a bare name typed at the shell is no folder. Empty when neither tells.
std::filesystem::path executableDir(const char* argv0);

}  // namespace vk
