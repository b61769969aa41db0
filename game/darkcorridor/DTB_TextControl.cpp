/*
 * Picks one of four sprites by the language code and puts it on the object's sprite renderer. This
 * happens once, in Start, so a later change of language does not reach a sign already started.
 */
#include "game/darkcorridor/DTB_TextControl.h"

#include "engine/assets/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/localisation/Language.h"
#include "game/run/GlobalVar.h"

void DTB_TextControl::Start() {
    auto* renderer = gameObject().getComponent<vk::SpriteRenderer>();
    if (!renderer) return;
    switch (GlobalVar::languageMode) {
        case language::kCNS: renderer->sprite = CNS; break;
        case language::kCNT: renderer->sprite = CNT; break;
        case language::kENG: renderer->sprite = ENG; break;
        case language::kJPY: renderer->sprite = JPY; break;
        // An unknown code leaves the sprite the renderer already has.
        default: break;
    }
}

namespace {
const bool registered = vk::registerComponent<DTB_TextControl>("DTB_TextControl", [](vk::TypeBuilder<DTB_TextControl>& t) {
    t.field("CNS", &DTB_TextControl::CNS).field("CNT", &DTB_TextControl::CNT);
    t.field("ENG", &DTB_TextControl::ENG).field("JPY", &DTB_TextControl::JPY);
});
}  // namespace
