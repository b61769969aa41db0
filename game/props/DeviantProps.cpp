/*
 * Registers both corridor props by name, without any editable fields.
 */
#include "game/props/DeviantProps.h"

#include "engine/assets/Registry.h"

namespace {
const bool light3 = vk::registerComponent<Light3>("Light3");
const bool plant = vk::registerComponent<Plant>("Plant");
}  // namespace
