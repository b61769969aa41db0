/*
 * Registers the lamp with its two wait times as fields.
 */
#include "game/props/flashingLight.h"

#include "engine/assets/FieldCodec.h"

namespace {
const bool registered = vk::registerComponent<flashingLight>("flashingLight", describeAlternatingLight<flashingLight>);
}  // namespace
