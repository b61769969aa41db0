/*
 * Registers the title light with the field description shared by alternating lights.
 */
#include "game/menus/Title_Light.h"

#include "engine/assets/FieldCodec.h"

namespace {
const bool registered = vk::registerComponent<Title_Light>("Title_Light", describeAlternatingLight<Title_Light>);
}  // namespace
