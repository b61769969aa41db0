/*
 * Holds the switches in two arrays indexed by Option, a forced value hiding the stored one, and
 * hands control assignments on to ControlBindings. checkCommandLine judges an assignment by its
 * text, without the slot list, so it can run before the action map is read; applyCommandLine
 * repeats that check and then writes.
 */
#include "game/options/GameOptions.h"

#include "engine/input/ControlPath.h"
#include "engine/input/TextMatch.h"
#include "game/options/ControlBindings.h"
#include "game/options/OptionsFile.h"

namespace {
// The order must be that of the Option enum: name() and applyCommandLine both use the position as
// the index.
constexpr std::array<std::string_view, GameOptions::kCount> kNames{"captions", "reduce-flashing", "large-text",
                                                                  "run-timer"};
std::size_t at(GameOptions::Option o) { return static_cast<std::size_t>(o); }

// Text that is neither word for on nor for off gives no value, which the caller reports as an
// error.
std::optional<bool> parseSwitch(std::string_view v) {
    for (std::string_view yes : {"on", "true", "1", "yes"})
        if (vk::equalsIgnoreCase(v, yes)) return true;
    for (std::string_view no : {"off", "false", "0", "no"})
        if (vk::equalsIgnoreCase(v, no)) return false;
    return std::nullopt;
}
}  // namespace

// A forced "off" is a value too, so it wins over a stored "on"; only an unset one falls back.
bool GameOptions::on(Option option) { return forced_[at(option)].value_or(stored_[at(option)]); }

void GameOptions::choose(Option option, bool value) {
    // Without this the forced value would go on hiding the choice. With captions stored off and
    // forced on, toggle() passes false, and on() then returns false.
    forced_[at(option)].reset();
    stored_[at(option)] = value;
    OptionsFile::save();
}

bool GameOptions::stored(Option option) { return stored_[at(option)]; }
// Neither saves nor ends a forced value, unlike choose(), so loading the options file does not
// write it back.
void GameOptions::setStored(Option option, bool value) { stored_[at(option)] = value; }

std::string_view GameOptions::name(Option option) { return kNames[at(option)]; }

namespace {
/// A control's row and slot from "ROW.keyN" or "ROW.padN", and whether it names a pad slot.
struct ControlName {
    bool valid = false;
    bool pad = false;
};
// Checks against the row names and the fixed slot names, so "interact.pad2" is valid whether or
// not the map has that binding.
ControlName parseControlName(std::string_view key) {
    std::size_t dot = key.rfind('.');
    if (dot == std::string_view::npos) return {};
    std::string_view row = key.substr(0, dot), slot = key.substr(dot + 1);
    bool known = false;
    for (int r = 0; r < ControlBindings::kRows; ++r)
        known = known || vk::equalsIgnoreCase(row, ControlBindings::rowName(static_cast<ControlBindings::Row>(r)));
    for (std::string_view keys : {"key1", "key2"})
        if (known && vk::equalsIgnoreCase(slot, keys)) return {true, false};
    for (std::string_view pads : {"pad1", "pad2"})
        if (known && vk::equalsIgnoreCase(slot, pads)) return {true, true};
    return {};
}
}  // namespace

std::string GameOptions::checkCommandLine(std::string_view assignment) {
    // Splits at the first equals sign; later ones belong to the value.
    std::size_t eq = assignment.find('=');
    if (eq == std::string_view::npos) return "--set: expected NAME=VALUE, got \"" + std::string(assignment) + "\"";
    std::string_view key = assignment.substr(0, eq), value = assignment.substr(eq + 1);
    for (std::string_view known : kNames) {
        if (!vk::equalsIgnoreCase(key, known)) continue;
        if (!parseSwitch(value)) return "--set " + std::string(key) + ": expected on or off, got \"" + std::string(value) + "\"";
        return {};
    }
    ControlName control = parseControlName(key);
    if (!control.valid)
        return "--set: unknown option \"" + std::string(key) +
               "\" (captions, reduce-flashing, large-text, run-timer, or a control such as interact.key1)";
    // "none" clears a slot and is accepted for keys and pads alike.
    if (vk::equalsIgnoreCase(value, "none")) return {};
    std::optional<vk::ControlRef> ref = vk::resolveControlPath(value);
    vk::DeviceKind wanted = control.pad ? vk::DeviceKind::Gamepad : vk::DeviceKind::Keyboard;
    if (!ref || ref->device != wanted)
        return "--set " + std::string(key) + ": expected a " + (control.pad ? "gamepad" : "keyboard") +
               " control path or none, got \"" + std::string(value) + "\"";
    return {};
}

std::string GameOptions::applyCommandLine(std::string_view assignment) {
    // Passing the check guarantees the equals sign and, for an option, a readable value, so the
    // code below does not test for them again.
    if (std::string wrong = checkCommandLine(assignment); !wrong.empty()) return wrong;
    std::size_t eq = assignment.find('=');
    std::string_view key = assignment.substr(0, eq), value = assignment.substr(eq + 1);
    for (int i = 0; i < kCount; ++i) {
        if (!vk::equalsIgnoreCase(key, kNames[static_cast<std::size_t>(i)])) continue;
        forced_[static_cast<std::size_t>(i)] = parseSwitch(value);
        return {};
    }
    std::optional<std::size_t> slot = ControlBindings::findByName(key);
    // Reached by a well-formed name whose slot the map lacks, such as pad2 on a row with one pad
    // binding.
    if (!slot) return "--set " + std::string(key) + ": the action map has no such binding";
    // An empty path is how ControlBindings is told to clear the slot.
    ControlBindings::Outcome done =
        ControlBindings::bindForRun(*slot, vk::equalsIgnoreCase(value, "none") ? std::string_view{} : value);
    return done.error.empty() ? std::string{} : "--set " + std::string(key) + ": " + done.error;
}

// Resets memory alone and saves nothing; control changes are reset separately, by ControlBindings.
void GameOptions::resetStatics() {
    stored_ = {};
    forced_ = {};
}
