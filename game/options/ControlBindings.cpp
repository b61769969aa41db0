/*
 * Builds a list of slots from the shipped action map and lays the changes over it, keyed by
 * binding id. Reading goes through path(), which looks in the merged overrides and falls back to
 * the slot's default. A change goes through change(), which validates the control and finds a
 * swap, then store(), which updates the maps and passes the new path to PlayerInputAction. The
 * player's changes and the command line's live in separate maps, so the options file can be given
 * the first without the second.
 */
#include "game/options/ControlBindings.h"

#include <array>
#include <cctype>

#include "engine/input/ControlPath.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/TextMatch.h"
#include "game/player/PlayerInputAction.h"

namespace {

struct BindingRow {
    ControlBindings::Row row;
    std::string_view name;
    std::string_view action;
    std::string_view part;  ///< the composite part for Move; empty for button actions
};
// The order must be that of the Row enum, because rowName indexes this table by the enum's value.
constexpr std::array<BindingRow, ControlBindings::kRows> kBindingRows{{
    {ControlBindings::Row::MoveLeft, "move-left", "Move", "left"},
    {ControlBindings::Row::MoveRight, "move-right", "Move", "right"},
    {ControlBindings::Row::Run, "run", "Run", ""},
    {ControlBindings::Row::Interact, "interact", "Interact", ""},
    {ControlBindings::Row::Spray, "spray", "Attack", ""},
    {ControlBindings::Row::Pause, "pause", "Pause", ""},
}};

// A binding in both groups counts as keyboard; one in neither gets no device and so becomes no
// slot.
std::optional<ControlBindings::Device> deviceOf(const vk::InputBinding& b) {
    if (b.inGroup("Keyboard")) return ControlBindings::Device::Keyboard;
    if (b.inGroup("XBoxGameplay")) return ControlBindings::Device::Gamepad;
    return std::nullopt;
}

// A button row matches a plain binding by its own action. A Move row matches a composite's part by
// its name and by the action of the composite it belongs to, which the caller supplies.
bool inRow(const BindingRow& entry, const vk::InputBinding& b, std::string_view compositeAction) {
    if (entry.part.empty()) return !b.isComposite && !b.isPartOfComposite && vk::equalsIgnoreCase(b.action, entry.action);
    return b.isPartOfComposite && vk::equalsIgnoreCase(compositeAction, entry.action) &&
           vk::equalsIgnoreCase(b.name, entry.part);
}

// Returns an empty list when the asset or its Gameplay map is missing, which makes slots() try
// again on its next call.
std::vector<ControlBindings::Slot> readSlots() {
    std::vector<ControlBindings::Slot> out;
    vk::InputActionAsset::LoadResult loaded = PlayerInputAction::loadDefaults();
    if (!loaded) return out;
    const vk::InputActionMap* map = loaded.asset->findMap("Gameplay");
    if (!map) return out;
    for (const BindingRow& entry : kBindingRows) {
        for (ControlBindings::Device device : {ControlBindings::Device::Keyboard, ControlBindings::Device::Gamepad}) {
            int found = 0;
            std::string compositeAction;
            for (const vk::InputBinding& b : map->bindings()) {
                // Remembered before the filter below skips the composite itself: the parts that
                // follow it in the list are matched by this action.
                if (b.isComposite) compositeAction = b.action;
                // The first two matches on a device become index 0 and 1, in map order; further
                // ones are ignored.
                if (found == ControlBindings::kSlotsPerDevice || !inRow(entry, b, compositeAction)) continue;
                if (deviceOf(b) != device) continue;
                out.push_back({entry.row, device, found++, b.id, b.path});
            }
        }
    }
    return out;
}

// The keys are binding ids. The merged map is derived, so a change to either of the others has to
// be followed by merge().
struct State {
    std::map<std::string, std::string> stored;   ///< the player's changes, kept in the options file
    std::map<std::string, std::string> forRun;   ///< the command line's, for this run only
    std::map<std::string, std::string> merged;   ///< both, the command line's winning
    void merge() {
        merged = forRun;
        // insert leaves keys that are already there alone, which is why the command line's entries
        // go in first.
        merged.insert(stored.begin(), stored.end());
    }
};
State& state() {
    static State s;
    return s;
}

void store(const ControlBindings::Slot& slot, std::string_view path, bool forRunOnly = false) {
    State& s = state();
    // A newer change ends the slot's run-only one; left in place, it would still win in merge()
    // and hide the player's choice.
    s.forRun.erase(slot.bindingId);
    auto& o = forRunOnly ? s.forRun : s.stored;
    // Choosing the default removes the stored entry, so only differences are kept. A run-only
    // default is recorded all the same, since it may have to win over a stored change.
    if (path == slot.defaultPath && !forRunOnly)
        o.erase(slot.bindingId);
    else
        o[slot.bindingId] = std::string(path);
    s.merge();
    PlayerInputAction::overrideEverywhere(slot.bindingId, path);
}

// Compares the resolved controls, so two spellings of one control are equal. Empty paths match
// nothing, which keeps free slots out of swaps.
bool sameControl(std::string_view a, std::string_view b) {
    if (a.empty() || b.empty()) return false;
    return vk::resolveControlPath(a) == vk::resolveControlPath(b);
}

}  // namespace

// Once filled, the list is not rebuilt, so the indices that find() and findByName() return stay
// valid.
const std::vector<ControlBindings::Slot>& ControlBindings::slots() {
    // Read once the content folders are known; an empty list means they were not yet.
    static std::vector<Slot> list;
    if (list.empty()) list = readSlots();
    return list;
}

std::optional<std::size_t> ControlBindings::find(Row row, Device device, int index) {
    const auto& list = slots();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].row == row && list[i].device == device && list[i].index == index) return i;
    return std::nullopt;
}

// An index outside the list throws std::out_of_range, from at().
std::string ControlBindings::path(std::size_t slot) {
    const Slot& s = slots().at(slot);
    // An override holding an empty path means the slot was cleared; only a missing entry means the
    // default.
    auto it = state().merged.find(s.bindingId);
    return it != state().merged.end() ? it->second : s.defaultPath;
}

ControlBindings::Outcome ControlBindings::bind(std::size_t slot, std::string_view controlPath) {
    return change(slot, controlPath, false);
}

ControlBindings::Outcome ControlBindings::bindForRun(std::size_t slot, std::string_view controlPath) {
    return change(slot, controlPath, true);
}

ControlBindings::Outcome ControlBindings::change(std::size_t slot, std::string_view controlPath, bool forRunOnly) {
    Outcome out;
    const Slot& target = slots().at(slot);
    // An empty path clears the slot and needs no control to check.
    if (!controlPath.empty()) {
        std::optional<vk::ControlRef> control = vk::resolveControlPath(controlPath);
        if (!control) {
            out.error = "unknown control \"" + std::string(controlPath) + "\"";
            return out;
        }
        bool wantsPad = target.device == Device::Gamepad;
        // A key slot accepts what is not a gamepad, so the touch screen has to be ruled out
        // separately.
        if ((control->device == vk::DeviceKind::Gamepad) != wantsPad ||
            control->device == vk::DeviceKind::Touchscreen) {
            out.error = "\"" + std::string(controlPath) + "\" is not a " + (wantsPad ? "gamepad" : "keyboard") +
                        " control";
            return out;
        }
    }
    std::string old = path(slot);
    // The slot already has this control: the outcome has neither a change nor an error.
    if (sameControl(old, controlPath)) return out;
    const auto& list = slots();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Looks through all rows on the same device. If interact has E and run has Q, binding Q to
        // interact gives run E; if interact was empty, run ends up empty.
        if (i == slot || list[i].device != target.device || !sameControl(path(i), controlPath)) continue;
        store(list[i], old, forRunOnly);
        out.swapped = i;
        break;
    }
    store(target, controlPath, forRunOnly);
    out.changed = true;
    return out;
}

void ControlBindings::resetToDefaults() {
    // Goes through store() so that PlayerInputAction gets the defaults too; this also drops the
    // run-only changes.
    for (const Slot& s : slots()) store(s, s.defaultPath);
}

const std::map<std::string, std::string>& ControlBindings::overrides() { return state().merged; }
const std::map<std::string, std::string>& ControlBindings::storedOverrides() { return state().stored; }

std::vector<std::string> ControlBindings::setOverrides(const std::map<std::string, std::string>& stored) {
    std::vector<std::string> problems;
    // Starting from the defaults returns slots that the new map does not name to their shipped
    // control. Command-line bindings are dropped here as well, so they have to be applied
    // afterwards. The argument must not be the map storedOverrides() returns, which this empties.
    resetToDefaults();
    for (const auto& [id, controlPath] : stored) {
        // Ids are compared with sameInputId, while store() uses the slot's own spelling as the
        // key, so one binding cannot get two entries.
        const Slot* slot = nullptr;
        for (const Slot& s : slots())
            if (vk::sameInputId(s.bindingId, id)) slot = &s;
        if (!slot) {
            problems.push_back("bindings: no changeable binding \"" + id + "\"");
            continue;
        }
        if (!controlPath.empty() && !vk::resolveControlPath(controlPath)) {
            problems.push_back("bindings: \"" + id + "\": unknown control \"" + controlPath + "\"");
            continue;
        }
        // Stored directly, without the swap of change(), so the result does not depend on the
        // order of the entries.
        store(*slot, controlPath);
    }
    return problems;
}

std::string_view ControlBindings::rowName(Row row) { return kBindingRows[static_cast<std::size_t>(row)].name; }

std::string ControlBindings::slotName(const Slot& slot) {
    // Shown counting from 1: interact's keyboard slot with index 1 is "interact.key2".
    return std::string(rowName(slot.row)) + "." + (slot.device == Device::Keyboard ? "key" : "pad") +
           std::to_string(slot.index + 1);
}

std::optional<std::size_t> ControlBindings::findByName(std::string_view name) {
    const auto& list = slots();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (vk::equalsIgnoreCase(slotName(list[i]), name)) return i;
    return std::nullopt;
}

std::string ControlBindings::boundPath(std::string_view action, bool gamepad) {
    std::optional<Row> row;
    for (const BindingRow& entry : kBindingRows)
        if (entry.part.empty() && vk::equalsIgnoreCase(entry.action, action)) row = entry.row;
    // The loop above skips rows with a composite part, so Move gets its row here.
    if (vk::equalsIgnoreCase(action, "Move")) row = Row::MoveRight;
    if (!row) return {};
    // A cleared first slot falls through to the second.
    for (int i = 0; i < kSlotsPerDevice; ++i)
        if (std::optional<std::size_t> slot = find(*row, gamepad ? Device::Gamepad : Device::Keyboard, i))
            if (std::string p = path(*slot); !p.empty()) return p;
    return {};
}

std::string ControlBindings::displayName(std::string_view controlPath) {
    std::optional<vk::ControlRef> control = vk::resolveControlPath(controlPath);
    if (!control) return {};
    // Rebuilt from the resolved control, so different spellings of it get the same name.
    std::string path = vk::controlPath(*control);
    std::string name = path.substr(path.find('/') + 1);
    static const std::map<std::string, std::string, std::less<>> kNames = {
        {"leftArrow", "←"}, {"rightArrow", "→"}, {"upArrow", "↑"}, {"downArrow", "↓"},
        {"leftShift", "L-Shift"}, {"rightShift", "R-Shift"}, {"leftCtrl", "L-Ctrl"}, {"rightCtrl", "R-Ctrl"},
        {"leftAlt", "L-Alt"}, {"rightAlt", "R-Alt"}, {"escape", "Esc"},
        {"buttonSouth", "A"}, {"buttonEast", "B"}, {"buttonWest", "X"}, {"buttonNorth", "Y"},
        {"leftShoulder", "LB"}, {"rightShoulder", "RB"}, {"leftTrigger", "LT"}, {"rightTrigger", "RT"},
        {"leftStickPress", "LS"}, {"rightStickPress", "RS"},
    };
    if (control->device == vk::DeviceKind::Gamepad) {
        for (auto [prefix, shown] : {std::pair{"leftStick/", "LS "}, {"rightStick/", "RS "}, {"dpad/", "D-pad "}}) {
            if (name.rfind(prefix, 0) != 0) continue;
            // Directions borrow the arrow key entries: "leftStick/left" leaves "left", looked up
            // as "leftArrow", and gives "LS ←".
            std::string direction = name.substr(std::string_view(prefix).size()) + "Arrow";
            auto arrow = kNames.find(direction);
            return shown + (arrow != kNames.end() ? arrow->second : direction);
        }
    }
    if (auto it = kNames.find(name); it != kNames.end()) return it->second;
    // Names outside the table get a capital first letter: "q" becomes "Q" and "space" becomes
    // "Space". The unsigned cast is needed because toupper is undefined for negative values.
    if (name.size() == 1) return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(name[0]))));
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

// Empties the override maps alone: the slot list stays and PlayerInputAction is not told.
void ControlBindings::resetStatics() { state() = {}; }
