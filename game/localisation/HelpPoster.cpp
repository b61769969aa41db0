/*
 * The caption follows the player's presence in the trigger. Both handlers filter for the player,
 * so another collider leaving cannot hide the caption while the player still stands there.
 */
#include "game/localisation/HelpPoster.h"

#include "engine/assets/FieldCodec.h"
#include "game/run/InteractionZone.h"

void HelpPoster::Start() {
    if (caption) caption->setActive(false);
}

void HelpPoster::OnTriggerEnter2D(vk::Collider2D& other) {
    if (caption && isPlayer(other)) caption->setActive(true);
}

void HelpPoster::OnTriggerExit2D(vk::Collider2D& other) {
    if (caption && isPlayer(other)) caption->setActive(false);
}

namespace {
const bool registered = vk::registerComponent<HelpPoster>("HelpPoster", [](vk::TypeBuilder<HelpPoster>& t) {
    t.field("caption", &HelpPoster::caption);
});
}  // namespace
