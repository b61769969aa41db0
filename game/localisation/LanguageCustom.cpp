/*
 * On each enabling, picks one of four strings by the language code and copies it into the Text on
 * the same object.
 */
#include "game/localisation/LanguageCustom.h"

#include <array>

#include "engine/assets/FieldCodec.h"
#include "engine/ui/Text.h"
#include "game/localisation/Language.h"
#include "game/run/GlobalVar.h"

void LanguageCustom::OnEnable() {
    auto* text = gameObject().getComponent<vk::Text>();
    // This check keeps the index below within the array; with no Text or an unknown code, the
    // words already there stay.
    if (!text || !language::entry(GlobalVar::languageMode)) return;
    const std::array<const std::string*, language::kCount> texts{&textCNS, &textCNT, &textENG, &textJPY};
    text->text = *texts[static_cast<std::size_t>(GlobalVar::languageMode)];
}

namespace {
const bool registered = vk::registerComponent<LanguageCustom>("LanguageCustom", [](vk::TypeBuilder<LanguageCustom>& t) {
    t.field("textCNS", &LanguageCustom::textCNS).field("textCNT", &LanguageCustom::textCNT);
    t.field("textENG", &LanguageCustom::textENG).field("textJPY", &LanguageCustom::textJPY);
});
}  // namespace
