/*
 * Asks SDL for the program's folder first, and falls back on argv0 only if that yields nothing.
 */
#include "engine/platform/ExecutableDir.h"

#include <SDL.h>

#include <string_view>

namespace vk {

std::filesystem::path executableDir(const char* argv0) {
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path dir(base);
        SDL_free(base);
        return dir.parent_path();  // SDL ends it with a separator
    }
    if (!argv0 || std::string_view(argv0).find('/') == std::string_view::npos) return {};
    // With an error_code a failure does not throw; the path, and so the result, is then empty.
    std::error_code ec;
    return std::filesystem::weakly_canonical(argv0, ec).parent_path();
}

}  // namespace vk
