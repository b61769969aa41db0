/*
 * Looks the current code up afresh on each call, caching nothing.
 */
#include "game/localisation/Language.h"

#include "game/run/GlobalVar.h"

namespace language {

std::optional<Entry> current() { return entry(GlobalVar::languageMode); }

}  // namespace language
