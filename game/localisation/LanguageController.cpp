/*
 * Collects four lists of tagged objects once, then sets the active state of the listed objects
 * every frame by comparing the list's position with the language code.
 */
#include "game/localisation/LanguageController.h"

#include <array>

#include "engine/assets/FieldCodec.h"
#include "game/localisation/Language.h"
#include "game/run/GlobalVar.h"

namespace {
LanguageController::Objects gather(std::string_view tag) {
    LanguageController::Objects found;
    for (vk::GameObject* o : vk::GameObject::findGameObjectsWithTag(tag)) found.emplace_back(o);
    return found;
}
}  // namespace

void LanguageController::Awake() {
    CNS = gather(language::kEntries[language::kCNS].tag);
    CNT = gather(language::kEntries[language::kCNT].tag);
    ENG = gather(language::kEntries[language::kENG].tag);
    JPY = gather(language::kEntries[language::kJPY].tag);
}

void LanguageController::Update() {
    const int mode = GlobalVar::languageMode;
    // A code outside 0 to 3 leaves the objects as they are; without this check all four groups
    // would go dark.
    if (!language::entry(mode)) return;
    // The order must follow the language codes: with mode 2, only index 2, ENG, is set active.
    const std::array<const Objects*, language::kCount> lists{&CNS, &CNT, &ENG, &JPY};
    for (int code = 0; code < language::kCount; ++code)
        for (const vk::Ref<vk::GameObject>& o : *lists[static_cast<std::size_t>(code)])
            if (o) o->setActive(code == mode);
}

namespace {
const bool registered = vk::registerComponent<LanguageController>("LanguageController");
}
