/*
 * Interacting raises a static flag that Menu_PaperFalse::Update takes as a request to toggle.
 */
#include "game/notes/BoardFalse.h"

#include "engine/assets/FieldCodec.h"

void BoardFalse::Interact() { checkPaperFalse = true; }

namespace {
const bool registered = vk::registerComponent<BoardFalse>("BoardFalse", [](vk::TypeBuilder<BoardFalse>& t) {
    describeInteractionZone(t);
});
}  // namespace
