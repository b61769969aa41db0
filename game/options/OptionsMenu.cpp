/*
 * Runs the Options page: opening and closing it, swapping the controls and statistics panels, and
 * press-to-bind. A capture moves through states that Update steps each frame: capture() switches
 * the interface off, a press, Escape or the deadline leads to endCapture(), and the interface
 * comes back after release. Messages and statistics reach their texts in LateUpdate. The open page
 * is shared through statics, so other code can ask for it or learn whether it holds the keys.
 */
#include "game/options/OptionsMenu.h"

#include <cstdio>
#include <utility>

#include "engine/assets/FieldCodec.h"
#include "engine/core/Time.h"
#include "engine/input/ControlPath.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/localisation/LocalText.h"
#include "game/localisation/TextTable.h"
#include "game/options/ControlBindings.h"
#include "game/options/OptionsFile.h"
#include "game/options/RunStatistics.h"
#include "game/run/RunTimerDisplay.h"

namespace {
// Set by Open and cleared by Close or OnDestroy, each only if it still points to that same menu.
OptionsMenu* openMenu = nullptr;

/// Keys that stay the menu's own while a key is awaited.
bool reserved(const std::string& path) {
    // pressedControl can return these paths, but Update does not bind them: F11 leaves the capture
    // waiting, and Escape has already cancelled it by then.
    return path == "<Keyboard>/escape" || path == "<Keyboard>/f11";
}
}  // namespace

OptionsMenu* OptionsMenu::current() { return openMenu; }

std::string OptionsMenu::wording(const std::string& key) { return TextTable::textOf("Options", key); }

// If the page closes in frame 500, this stays true for the rest of that frame and turns false in
// 501, so the closing Escape is not also taken by code that asks here. The initial all-ones value
// stands for no close yet.
bool OptionsMenu::holdsKeys() { return isOpen || closedAtFrame_ == vk::Time::frameCount(); }

void OptionsMenu::Start() { vk::show(page, false); }

void OptionsMenu::OnDestroy() {
    // Destroying a menu that is not the open one must leave the shared state alone.
    if (openMenu != this) return;
    openMenu = nullptr;
    isOpen = false;
}

void OptionsMenu::Open() {
    vk::EventSystem* events = vk::EventSystem::current();
    // Read before firstSelected takes the selection, so that Close can give it back to the object
    // that had it.
    returnTo_ = events ? events->currentSelectedGameObject() : nullptr;
    openMenu = this;
    isOpen = true;
    vk::show(page, true);
    vk::show(controls, true);
    vk::show(statistics, false);
    say("");
    if (events && firstSelected) events->setSelectedGameObject(firstSelected.get());
}

void OptionsMenu::Close() {
    // A running capture has the interface switched off; it has to end through endCapture, which
    // starts the wait that switches it on again.
    if (capturing_) return;
    vk::show(page, false);
    isOpen = false;
    closedAtFrame_ = vk::Time::frameCount();
    if (openMenu == this) openMenu = nullptr;
    OptionsFile::save();
    if (vk::EventSystem* events = vk::EventSystem::current()) events->setSelectedGameObject(returnTo_.get());
}

void OptionsMenu::ShowStatistics() {
    // The panels share one place: whichever is showing is hidden and the other shown, so a second
    // call returns to the controls.
    bool showing = statistics && statistics->activeSelf();
    vk::show(statistics, !showing);
    vk::show(controls, showing);
}

void OptionsMenu::ResetControls() {
    ControlBindings::resetToDefaults();
    OptionsFile::save();
    say(wording("controlsReset"));
}

void OptionsMenu::capture(const std::string& slotName) {
    std::optional<std::size_t> slot = ControlBindings::findByName(slotName);
    // An unknown slot name, or a request during another capture, is ignored.
    if (!slot || capturing_) return;
    capturing_ = slot;
    // The deadline uses unscaled time, and Update compares against the same clock. Started at 12.0
    // with 5 seconds, the capture times out at 17.0.
    captureEnds_ = vk::Time::unscaledTime() + captureSeconds;
    bool pad = ControlBindings::slots()[*slot].device == ControlBindings::Device::Gamepad;
    say(wording(pad ? "pressButton" : "pressKey"));
    // The press that chose the slot came in this frame: only presses of later frames count.
    waitingForRelease_ = false;
    skipThisFrame_ = true;
    // Kept so that Update later switches on the same object that was switched off here.
    pausedEvents_ = vk::EventSystem::current();
    if (pausedEvents_) pausedEvents_->setEnabled(false);
}

// Scans only the device the slot belongs to, so a pad press cannot fill a keyboard slot. If two
// controls go down in one frame, the lower index wins.
std::optional<std::string> OptionsMenu::pressedControl() const {
    vk::InputSystem* input = vk::InputSystem::current();
    if (!input || !capturing_) return std::nullopt;
    bool pad = ControlBindings::slots()[*capturing_].device == ControlBindings::Device::Gamepad;
    std::uint16_t count = pad ? vk::Gamepad::kControlCount : vk::Keyboard::kKeyCount;
    vk::DeviceKind device = pad ? vk::DeviceKind::Gamepad : vk::DeviceKind::Keyboard;
    for (std::uint16_t i = 0; i < count; ++i) {
        std::string path = vk::controlPath({device, i});
        if (input->wasPressedThisFrame(path)) return path;
    }
    return std::nullopt;
}

void OptionsMenu::Update() {
    if (!isOpen || openMenu != this) return;
    vk::InputSystem* input = vk::InputSystem::current();
    // Checked before the Escape test below: the Escape that cancelled a capture would otherwise be
    // able to close the page as well. The frame that sees the release also returns here.
    if (waitingForRelease_) {
        // The interface comes back once the captured control is let go, so it does not act on it.
        bool held = input && (input->isPressed("<Keyboard>/anyKey") || input->isPressed("<Gamepad>/buttonSouth") ||
                              input->isPressed("<Gamepad>/buttonEast"));
        if (!held) {
            waitingForRelease_ = false;
            if (pausedEvents_) pausedEvents_->setEnabled(true);
            pausedEvents_ = nullptr;
        }
        return;
    }
    if (!capturing_) {
        if (input && (input->wasPressedThisFrame("<Keyboard>/escape") || input->wasPressedThisFrame("<Gamepad>/buttonEast")))
            Close();
        return;
    }
    // Reads and clears the flag in one step, so just the first Update after capture() is skipped.
    if (std::exchange(skipThisFrame_, false)) return;
    if (input && input->wasPressedThisFrame("<Keyboard>/escape")) return endCapture("captureCancelled");
    // Tested before the press, so a control pressed in the frame the time runs out is not bound.
    if (vk::Time::unscaledTime() >= captureEnds_) return endCapture("captureTimedOut");
    std::optional<std::string> pressed = pressedControl();
    if (!pressed || reserved(*pressed)) return;
    // bind may also change another slot; its index then comes back in `swapped` and goes into the
    // message.
    ControlBindings::Outcome done = ControlBindings::bind(*capturing_, *pressed);
    OptionsFile::save();
    endCapture(done.changed ? "bound" : "unchanged", done.swapped);
}

// Expects the binding to be done and capturing_ still set, since both names are read from the
// current bindings. If this slot took K from row R, whose slot now holds J, the line is "K ← R; R:
// J"; a slot left empty shows the "none" wording instead of J.
void OptionsMenu::endCapture(const std::string& messageKey, std::optional<std::size_t> swapped) {
    std::string line = wording(messageKey);
    if (swapped) {
        const ControlBindings::Slot& other = ControlBindings::slots()[*swapped];
        std::string taken = ControlBindings::displayName(ControlBindings::path(*capturing_));
        std::string left = ControlBindings::displayName(ControlBindings::path(*swapped));
        line = taken + " ← " + wording("row." + std::string(ControlBindings::rowName(other.row))) + "; " +
               wording("row." + std::string(ControlBindings::rowName(other.row))) + ": " +
               (left.empty() ? wording("none") : left);
    }
    capturing_.reset();
    // The interface stays off here; Update switches it on once the control is released.
    waitingForRelease_ = true;
    say(line);
}

void OptionsMenu::say(const std::string& line) { messageWords_ = line; }

std::string OptionsMenu::statisticsLines() const {
    // Indexed by the same slot number as RunStatistics::deaths, so the order must follow DeathSlot
    // and there must be an entry for each of the kSlots.
    static constexpr const char* kDeaths[] = {"death.gnathosaur",    "death.monsterGuard", "death.ghost",
                                              "death.falseElevator", "death.falseExit",    "death.cryingGirl",
                                              "death.shade",         "death.bugs",         "death.face"};
    std::string out = wording("stat.runsStarted") + "  " + std::to_string(RunStatistics::runsStarted) + "\n";
    out += wording("stat.wins") + "  " + std::to_string(RunStatistics::wins) + "\n";
    // A best time of 0 means no win yet and shows as a dash.
    out += wording("stat.bestTime") + "  " +
           (RunStatistics::bestTime > 0 ? RunTimerDisplay::format(RunStatistics::bestTime) : "—") + "\n";
    out += wording("stat.bestStreak") + "  " + std::to_string(RunStatistics::bestStreak) + "\n";
    out += wording("stat.deviantsMet") + "  " + std::to_string(RunStatistics::deviantsMet()) + " / " +
           std::to_string(AchievementRecorder::kDeviantCount) + "\n";
    out += wording("stat.deaths") + "\n";
    for (int i = 0; i < DeathCount::kSlots; ++i)
        out += "  " + wording(kDeaths[i]) + "  " + std::to_string(RunStatistics::deaths[static_cast<std::size_t>(i)]) + "\n";
    return out;
}

void OptionsMenu::LateUpdate() {
    if (message) LocalText::write(*message, messageWords_, 30, true);
    // The lines are rebuilt each frame, but only while the panel is showing.
    if (statisticsText && statistics && statistics->activeSelf())
        LocalText::write(*statisticsText, statisticsLines(), 30, false);
}

namespace {
const bool registered = vk::registerComponent<OptionsMenu>("OptionsMenu", [](vk::TypeBuilder<OptionsMenu>& t) {
    t.field("page", &OptionsMenu::page)
        .field("controls", &OptionsMenu::controls)
        .field("statistics", &OptionsMenu::statistics)
        .field("message", &OptionsMenu::message)
        .field("statisticsText", &OptionsMenu::statisticsText)
        .field("firstSelected", &OptionsMenu::firstSelected)
        .field("captureSeconds", &OptionsMenu::captureSeconds);
    t.operation("Open", &OptionsMenu::Open)
        .operation("Close", &OptionsMenu::Close)
        .operation("ShowStatistics", &OptionsMenu::ShowStatistics)
        .operation("ResetControls", &OptionsMenu::ResetControls);
});
}  // namespace
