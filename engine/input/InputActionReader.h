#pragma once
// Reads an input action asset from its JSON description: maps with actions and bindings, and
// control schemes. A fault is refused with a message naming the source, the object and the field.
#include <string_view>

#include "engine/input/InputActionAsset.h"

namespace vk {

/// The asset described by `text`, or the first fault in it; `source` names it in messages.
InputActionAsset::LoadResult readInputActionAsset(std::string_view text, std::string_view source);

}  // namespace vk
