/*
 * Finds the player's language from the environment, and asks SDL only when none of the three
 * locale variables holds text. Unset and empty variables count alike, so an empty LC_ALL falls
 * through to the next name.
 */
#include "engine/platform/SystemLocale.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace vk {
namespace {

std::string setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool isPlainC(std::string_view locale) {
    return locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

}  // namespace

std::string systemLocale() {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (!(locale = setting(name)).empty()) break;
    if (!locale.empty()) {
        // A plain C locale is returned as it stands, without a look at LANGUAGE.
        if (!isPlainC(locale)) {
            std::string preferred = setting("LANGUAGE");
            // "de:fr" gives "de"; an empty first entry leaves the locale itself to be returned.
            preferred = preferred.substr(0, preferred.find(':'));
            if (!preferred.empty()) return preferred;
        }
        return locale;
    }
    // No POSIX settings (a browser, another system): SDL asks the platform.
    std::string reported;
    if (SDL_Locale* list = SDL_GetPreferredLocales()) {
        if (list[0].language) reported = std::string(list[0].language) + (list[0].country ? "_" + std::string(list[0].country) : "");
        SDL_free(list);
    }
    return reported;
}

}  // namespace vk
