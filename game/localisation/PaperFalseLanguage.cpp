/*
 * Builds the full notice for each language once, then copies the one for the current code into the
 * object's Text every frame.
 */
#include "game/localisation/PaperFalseLanguage.h"

#include <array>

#include "engine/assets/FieldCodec.h"
#include "engine/ui/Text.h"
#include "game/localisation/Language.h"
#include "game/run/GlobalVar.h"

namespace {
// Indexed by language code, so the order must stay CNS, CNT, ENG, JPY.
constexpr std::array<std::string_view, language::kCount> kSentence{
    "你永远出不去",
    "你永遠出不去",
    "You'll never get out",
    "外には出られません",
};
}  // namespace

std::string_view PaperFalseLanguage::sentence(int code) {
    return language::entry(code) ? kSentence[static_cast<std::size_t>(code)] : std::string_view{};
}

const std::string& PaperFalseLanguage::noticeText(int code) {
    // Built once: the text is set every frame.
    static const std::array<std::string, language::kCount + 1> texts = [] {
        // One element more than there are languages: the last, index 4, is never filled and serves
        // as the empty text for unknown codes, so a reference can always be returned.
        std::array<std::string, language::kCount + 1> t;
        for (int c = 0; c < language::kCount; ++c)
            for (int i = 0; i < kLines; ++i) {
                // The break goes before each line but the first: nine sentences, eight breaks,
                // none trailing.
                if (i > 0) t[static_cast<std::size_t>(c)] += "\r\n";
                t[static_cast<std::size_t>(c)] += sentence(c);
            }
        return t;
    }();
    return texts[language::entry(code) ? static_cast<std::size_t>(code) : language::kCount];
}

void PaperFalseLanguage::Update() {
    auto* text = gameObject().getComponent<vk::Text>();
    if (!text || !language::entry(GlobalVar::languageMode)) return;
    text->text = noticeText(GlobalVar::languageMode);
}

namespace {
const bool registered = vk::registerComponent<PaperFalseLanguage>("PaperFalseLanguage");
}
