#include "game/localisation/LanguageCustom_Font.h"

#include "engine/assets/FieldCodec.h"
#include "engine/ui/Text.h"
#include "game/localisation/Language.h"

void LanguageCustom_Font::OnEnable() {
    auto* text = gameObject().getComponent<vk::Text>();
    std::optional<language::Entry> lang = language::current();
    if (!text || !lang) return;
    // A font resource the content lacks leaves the text's font as it was.
    if (vk::AssetRef<vk::Font> font = vk::Resources::load<vk::Font>(lang->font)) text->font = font;
}

namespace {
const bool registered = vk::registerComponent<LanguageCustom_Font>("LanguageCustom_Font");
}
