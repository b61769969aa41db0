#pragma once
// The language the player's system is set to.
#include <string>

namespace vk {

/// The system's preferred locale as "language[_TERRITORY]..." ("zh_TW.UTF-8", "ja_JP", "en"):
/// on POSIX systems by gettext's rule, the first of LC_ALL, LC_MESSAGES and LANG that is set,
/// with the first entry of LANGUAGE before it unless that locale is C; elsewhere what SDL
/// reports. Empty when nothing tells.
std::string systemLocale();

}  // namespace vk
