#pragma once
// The player's own controls: which bindings of the action map can be changed (move left and
// right, run, interact, spray, pause; two keys and two pad controls each), the changes kept as
// overrides over the shipped map, and the rules of a change (a control used elsewhere swaps).
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ControlBindings {
public:
    enum class Device { Keyboard, Gamepad };
    enum class Row { MoveLeft, MoveRight, Run, Interact, Spray, Pause };
    static constexpr int kRows = 6;
    static constexpr int kSlotsPerDevice = 2;

    /// One binding the player can change.
    struct Slot {
        Row row;
        Device device;
        int index;                ///< 0 or 1 on its device
        std::string bindingId;    ///< the binding of the action map it changes
        std::string defaultPath;  ///< its control as shipped; empty for a free slot
    };
    /// What a change did.
    struct Outcome {
        bool changed = false;
        std::string error;                    ///< why nothing changed (wrong device, unknown control)
        std::optional<std::size_t> swapped;   ///< the slot that held the control and took the old one
    };

    /// Every changeable binding, row by row, keyboard then gamepad, as the shipped map holds them.
    static const std::vector<Slot>& slots();
    /// The slot of a row, device and index; none if the map has no such binding.
    static std::optional<std::size_t> find(Row row, Device device, int index);
    /// The control path a slot has now (empty: none).
    static std::string path(std::size_t slot);

    /// Binds `controlPath` (empty: none) to the slot. A control already bound to another slot
    /// of the same device moves here, and that slot takes this one's old control.
    static Outcome bind(std::size_t slot, std::string_view controlPath);
    /// The same for this run only (the command line): nothing of it is stored.
    static Outcome bindForRun(std::size_t slot, std::string_view controlPath);
    /// Every slot back to its shipped control.
    static void resetToDefaults();

    /// Every change in effect, binding id → control path.
    static const std::map<std::string, std::string>& overrides();
    /// The player's changes, as stored in the options file.
    static const std::map<std::string, std::string>& storedOverrides();
    /// Takes stored changes; those naming no changeable binding or no control are dropped and
    /// described in the returned lines.
    static std::vector<std::string> setOverrides(const std::map<std::string, std::string>& stored);

    /// The names used on the command line and in messages ("interact", "key1", "pad2").
    static std::string_view rowName(Row row);
    static std::string slotName(const Slot& slot);
    /// The slot named "ROW.SLOT" ("interact.key2"), or none.
    static std::optional<std::size_t> findByName(std::string_view name);

    /// The control the player has bound to a Gameplay action ("Interact", "Attack", "Run",
    /// "Pause"; "Move" is named by moving right) on a device: its first slot with a control.
    static std::string boundPath(std::string_view action, bool gamepad);

    /// A control as the Options page and the prompts show it: "E", "←", "Shift", "A", "LS ←";
    /// empty for none.
    static std::string displayName(std::string_view controlPath);

    static void resetStatics();

private:
    static Outcome change(std::size_t slot, std::string_view controlPath, bool forRunOnly);
};
