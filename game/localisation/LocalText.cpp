/*
 * Looks the words up again every frame and passes them to the static write, which sets words,
 * size, scale and font together. A change of language, key or option therefore shows without any
 * notification.
 */
#include "game/localisation/LocalText.h"

#include "engine/assets/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/localisation/Language.h"
#include "game/localisation/TextTable.h"
#include "game/options/GameOptions.h"

void LocalText::write(vk::Text& text, const std::string& words, int size, bool scales) {
    text.text = words;
    text.fontSize = size;
    // The doubling is in pixelScale alone: a size of 32 stays 32 and is drawn at scale 2.
    text.pixelScale = scales && GameOptions::largeText() ? 2 : 1;
    if (std::optional<language::Entry> lang = language::current())
        if (vk::AssetRef<vk::Font> font = vk::Resources::load<vk::Font>(lang->font)) text.font = font;
}

void LocalText::Start() { text_ = gameObject().getComponent<vk::Text>(); }

void LocalText::LateUpdate() {
    if (!text_) return;
    // A missing table or key shows the key itself on screen.
    write(*text_, TextTable::textOf(table, key), fontSize, scales);
}

namespace {
const bool registered = vk::registerComponent<LocalText>("LocalText", [](vk::TypeBuilder<LocalText>& t) {
    t.field("table", &LocalText::table)
        .field("key", &LocalText::key)
        .field("fontSize", &LocalText::fontSize)
        .field("scales", &LocalText::scales);
});
}  // namespace
