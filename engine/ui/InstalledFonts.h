#pragma once
// The font files installed for a family: from fontconfig on a desktop, from a list shipped with
// the content where there is no font configuration (the browser).
#include <string_view>
#include <vector>

#include "engine/ui/Font.h"

namespace vk {

/// Every installed face of `family`, in no particular order; empty when there is none.
std::vector<FontFace> installedFaces(std::string_view family);

}  // namespace vk
