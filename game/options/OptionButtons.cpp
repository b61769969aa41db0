/*
 * Two button components refresh their label every LateUpdate and act when their registered
 * operation runs. The switch goes straight from its option name to GameOptions, while the slot
 * button only hands its name to the open menu, which then waits for the key and binds it.
 */
#include "game/options/OptionButtons.h"

#include "engine/assets/FieldCodec.h"
#include "engine/ui/Text.h"
#include "engine/input/TextMatch.h"
#include "game/localisation/LocalText.h"
#include "game/options/ControlBindings.h"
#include "game/options/GameOptions.h"
#include "game/options/OptionsMenu.h"

namespace {
// Casts each index to an Option, so the enum values must run from 0 to kCount - 1. A name that
// matches none gives nullopt, which leaves the button without effect.
std::optional<GameOptions::Option> optionNamed(const std::string& name) {
    for (int i = 0; i < GameOptions::kCount; ++i) {
        auto o = static_cast<GameOptions::Option>(i);
        if (vk::equalsIgnoreCase(GameOptions::name(o), name)) return o;
    }
    return std::nullopt;
}
}  // namespace

void OptionToggle::Toggle() {
    if (std::optional<GameOptions::Option> o = optionNamed(option)) GameOptions::toggle(*o);
}

void OptionToggle::LateUpdate() {
    std::optional<GameOptions::Option> o = optionNamed(option);
    if (value && o) LocalText::write(*value, OptionsMenu::wording(GameOptions::on(*o) ? "on" : "off"), fontSize, true);
}

void BindingSlotButton::Bind() {
    if (OptionsMenu* menu = OptionsMenu::current()) menu->capture(slot);
}

void BindingSlotButton::LateUpdate() {
    if (!value) return;
    // The slots never change once read, so a name found is looked up once, not every frame.
    if (!resolved_ || resolvedName_ != slot) {
        resolved_ = ControlBindings::findByName(slot);
        resolvedName_ = slot;
    }
    const std::optional<std::size_t>& index = resolved_;
    OptionsMenu* menu = OptionsMenu::current();
    std::string shown;
    // The `index` test matters: an idle menu's capturing() is empty and would equal an unresolved
    // slot, showing "…" by mistake.
    if (menu && index && menu->capturing() == index)
        shown = "…";
    else if (index)
        shown = ControlBindings::displayName(ControlBindings::path(*index));
    LocalText::write(*value, shown.empty() ? OptionsMenu::wording("none") : shown, fontSize, false);
}

namespace {
const bool registered = [] {
    vk::registerComponent<OptionToggle>("OptionToggle", [](vk::TypeBuilder<OptionToggle>& t) {
        t.field("option", &OptionToggle::option).field("value", &OptionToggle::value).field("fontSize", &OptionToggle::fontSize);
        t.operation("Toggle", &OptionToggle::Toggle);
    });
    vk::registerComponent<BindingSlotButton>("BindingSlotButton", [](vk::TypeBuilder<BindingSlotButton>& t) {
        t.field("slot", &BindingSlotButton::slot).field("value", &BindingSlotButton::value).field("fontSize", &BindingSlotButton::fontSize);
        t.operation("Bind", &BindingSlotButton::Bind);
    });
    return true;
}();
}  // namespace
