// The game's controls as shipped: the "Gameplay" map of PlayerInputAction, its bindings and
// schemes, which control drives which action, and the receivers' callbacks.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/InputSystem.h"
#include "support/EngineFixture.h"
#include "game/player/PlayerInputAction.h"

namespace {

/// Records "OnMove started(1,0)"-like lines.
class Receiver : public PlayerInputAction::IGameplayActions {
public:
    // Lines gathered since the last take(), in the order the callbacks came.
    std::vector<std::string> heard;
    void OnMove(const vk::CallbackContext& c) override { note("OnMove", c); }
    void OnInteract(const vk::CallbackContext& c) override { note("OnInteract", c); }
    void OnAttack(const vk::CallbackContext& c) override { note("OnAttack", c); }
    void OnPause(const vk::CallbackContext& c) override { note("OnPause", c); }
    void OnRun(const vk::CallbackContext& c) override { note("OnRun", c); }
    // Hands over the lines and leaves the list empty in one step, so each check sees only what
    // came after the previous take().
    std::vector<std::string> take() { return std::exchange(heard, {}); }

private:
    // All five handlers end here. Each call adds one line: the handler's name, the phase and, for
    // Move alone, the direction.
    void note(const char* handler, const vk::CallbackContext& c) {
        // A callback in none of the three phases is written as "?", which matches no expected text
        // and so fails the test that hears it.
        const char* phase = c.started() ? "started" : c.performed() ? "performed" : c.canceled() ? "canceled" : "?";
        std::string line = std::string(handler) + " " + phase;
        // Move is looked up in the map of the action that called, so a receiver works with
        // whichever wrapper it is added to. The other four are buttons and are not read as a Vec2.
        if (&c.action() == c.action().actionMap().findAction("Move")) {
            vk::Vec2 v = c.readValue<vk::Vec2>();
            // The int cast drops fractions towards zero: -1.0 prints as -1, but 0.7 would print as
            // 0. The tests therefore push one direction at a time, fully.
            line += "(" + std::to_string(int(v.x)) + "," + std::to_string(int(v.y)) + ")";
        }
        heard.push_back(line);
    }
};

/// The content folders, set before the wrapper reads its description.
struct ContentRoots {
    ContentRoots() { vktest::resetEngineStatics(); }
};

// Shared ground for the tests: an input system with a gamepad attached and one enabled wrapper. No
// receiver is added here; each test adds the ones it needs.
class InputMap : public ::testing::Test {
protected:
    // The last read takes in the newly connected gamepad before a test begins, so the first step()
    // of a test deals with that test's own events.
    InputMap() {
        controls.Enable();
        input.connectGamepad(0);
        input.readInput();
    }
    /// One input step with these events.
    void step() { input.readInput(); }

    // Members are built from top to bottom and destroyed in reverse, so the order of these four
    // lines matters: the roots are reset before anything else exists, and the wrapper goes first
    // at the end, while the receivers and the input system are still alive.
    ContentRoots roots;
    vk::InputSystem input;  // made first: the actions join the current input system
    Receiver r, a, b, c;    // outlive the wrappers, whose disposal still cancels to them
    PlayerInputAction controls;
};

TEST_F(InputMap, FiveActionsInOrder) {
    EXPECT_EQ(controls.asset().name(), "PlayerInputAction");
    ASSERT_EQ(controls.asset().maps().size(), 1u);
    EXPECT_EQ(controls.asset().maps()[0]->name(), "Gameplay");

    std::vector<std::string> names;
    // Walking the wrapper itself yields its actions. Comparing whole vectors checks their number
    // and order along with the names.
    for (vk::InputAction* a : controls) names.push_back(a->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Move", "Interact", "Attack", "Pause", "Run"}));

    auto g = controls.Gameplay();
    EXPECT_EQ(g.Move().type(), vk::InputActionType::Value);
    EXPECT_EQ(g.Move().expectedControlType(), vk::InputControlType::Vector2);
    EXPECT_TRUE(g.Move().initialStateCheck());
    for (vk::InputAction* a : {&g.Interact(), &g.Attack(), &g.Pause(), &g.Run()}) {
        SCOPED_TRACE(a->name());
        EXPECT_EQ(a->type(), vk::InputActionType::Button);
        EXPECT_EQ(a->expectedControlType(), vk::InputControlType::Button);
        // A run held through a floor change runs on, as a held direction walks on; a press
        // of interact, attack or pause counts only once it begins on the new floor.
        EXPECT_EQ(a->initialStateCheck(), a == &g.Run());
    }
    // Compares addresses: the accessor must give the asset's own map, not an equal one.
    EXPECT_EQ(&g.Get(), controls.asset().maps()[0].get());
    EXPECT_TRUE(controls.Contains(g.Run()));
}

// One expected binding. A composite row names a group of directions and has no control of its own;
// the part rows that follow it carry the real paths.
struct BindingRow {
    const char* action;
    const char* name;
    const char* path;
    const char* groups;
    bool composite, part;
};

// The order is part of the expectation. Rows 0 to 19 are Move's four composites, each a header and
// four parts; rows 20 to 28 are the direct button bindings; rows 29 to 35 are the free slots.
// Pause has just one free slot, for the gamepad, because its keyboard side already uses two, p and
// escape.
const BindingRow kBindings[] = {
    {"Move", "Arrow", "2DVector", "", true, false},
    {"Move", "up", "<Keyboard>/upArrow", "Keyboard", false, true},
    {"Move", "down", "<Keyboard>/downArrow", "Keyboard", false, true},
    {"Move", "left", "<Keyboard>/leftArrow", "Keyboard", false, true},
    {"Move", "right", "<Keyboard>/rightArrow", "Keyboard", false, true},
    {"Move", "WASD", "2DVector", "", true, false},
    {"Move", "up", "<Keyboard>/w", "Keyboard", false, true},
    {"Move", "down", "<Keyboard>/s", "Keyboard", false, true},
    {"Move", "left", "<Keyboard>/a", "Keyboard", false, true},
    {"Move", "right", "<Keyboard>/d", "Keyboard", false, true},
    {"Move", "2D Vector", "2DVector", "", true, false},
    {"Move", "up", "<Gamepad>/leftStick/up", "XBoxGameplay", false, true},
    {"Move", "down", "<Gamepad>/leftStick/down", "XBoxGameplay", false, true},
    {"Move", "left", "<Gamepad>/leftStick/left", "XBoxGameplay", false, true},
    {"Move", "right", "<Gamepad>/leftStick/right", "XBoxGameplay", false, true},
    {"Move", "2D Vector", "2DVector", "", true, false},
    {"Move", "up", "<Gamepad>/dpad/up", "XBoxGameplay", false, true},
    {"Move", "down", "<Gamepad>/dpad/down", "XBoxGameplay", false, true},
    {"Move", "left", "<Gamepad>/dpad/left", "XBoxGameplay", false, true},
    {"Move", "right", "<Gamepad>/dpad/right", "XBoxGameplay", false, true},
    {"Interact", "", "<Keyboard>/e", "Keyboard", false, false},
    {"Interact", "", "<Gamepad>/buttonSouth", "XBoxGameplay", false, false},
    {"Attack", "", "<Keyboard>/f", "Keyboard", false, false},
    {"Attack", "", "<Gamepad>/buttonWest", "XBoxGameplay", false, false},
    {"Pause", "", "<Keyboard>/p", "Keyboard", false, false},
    {"Pause", "", "<Keyboard>/escape", "Keyboard", false, false},
    {"Pause", "", "<Gamepad>/start", "XBoxGameplay", false, false},
    {"Run", "", "<Gamepad>/rightTrigger", "XBoxGameplay", false, false},
    {"Run", "", "<Keyboard>/shift", "Keyboard", false, false},
    // Free second slots for the player's own controls: they drive nothing until bound.
    {"Interact", "", "", "Keyboard", false, false},
    {"Interact", "", "", "XBoxGameplay", false, false},
    {"Attack", "", "", "Keyboard", false, false},
    {"Attack", "", "", "XBoxGameplay", false, false},
    {"Pause", "", "", "XBoxGameplay", false, false},
    {"Run", "", "", "Keyboard", false, false},
    {"Run", "", "", "XBoxGameplay", false, false},
};

TEST_F(InputMap, BindingsInOrderWithUniqueIds) {
    std::vector<const vk::InputBinding*> bindings = controls.bindings();
    // Stops the test on a mismatch, since the loop uses one index for both lists and would
    // otherwise run past the end of the table.
    ASSERT_EQ(bindings.size(), std::size(kBindings));
    std::set<std::string> ids;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        // This b hides the fixture's receiver of the same name inside the loop.
        const vk::InputBinding& b = *bindings[i];
        const BindingRow& want = kBindings[i];
        SCOPED_TRACE("binding " + std::to_string(i));
        EXPECT_EQ(b.action, want.action);
        EXPECT_EQ(b.name, want.name);
        EXPECT_EQ(b.path, want.path);
        EXPECT_EQ(b.groups, want.groups);
        EXPECT_EQ(b.isComposite, want.composite);
        EXPECT_EQ(b.isPartOfComposite, want.part);
        // No row has processors or interactions, so these are compared with a constant instead of
        // being columns in the table.
        EXPECT_EQ(b.processors, "");
        EXPECT_EQ(b.interactions, "");
        EXPECT_FALSE(b.id.empty());
        ids.insert(b.id);
    }
    // A set drops duplicates, so equal sizes mean that no two bindings share an id.
    EXPECT_EQ(ids.size(), bindings.size());
    for (vk::InputAction* a : controls) ids.insert(a->id());
    ids.insert(controls.Gameplay().Get().id());
    // The 6 are the five actions and the map: with 36 bindings the set must hold 42 ids. An action
    // sharing its id with a binding would leave it at 41.
    EXPECT_EQ(ids.size(), bindings.size() + 6) << "map, action and binding ids are all distinct";
}

TEST_F(InputMap, TwoSchemesEachRequiringItsDevice) {
    ASSERT_EQ(controls.controlSchemes().size(), 2u);
    const vk::InputControlScheme& keyboard = controls.KeyboardScheme();
    const vk::InputControlScheme& pad = controls.XBoxGameplayScheme();
    EXPECT_EQ(keyboard.name, "Keyboard");
    EXPECT_EQ(keyboard.bindingGroup, "Keyboard");
    // Must hold before devices[0] is read below.
    ASSERT_EQ(keyboard.devices.size(), 1u);
    EXPECT_EQ(keyboard.devices[0].devicePath, "<Keyboard>");
    EXPECT_FALSE(keyboard.devices[0].isOptional);
    EXPECT_EQ(pad.name, "XBoxGameplay");
    EXPECT_EQ(pad.bindingGroup, "XBoxGameplay");
    ASSERT_EQ(pad.devices.size(), 1u);
    EXPECT_EQ(pad.devices[0].devicePath, "<Gamepad>");
    EXPECT_FALSE(pad.devices[0].isOptional);
    // The index is looked up once and kept: the second call gives the same scheme.
    EXPECT_EQ(&controls.KeyboardScheme(), &keyboard);
    EXPECT_EQ(&controls.XBoxGameplayScheme(), &pad);
}

TEST_F(InputMap, FindActionByNameMapPathOrId) {
    auto g = controls.Gameplay();
    EXPECT_EQ(controls.FindAction("Run"), &g.Run());
    EXPECT_EQ(controls.FindAction("Gameplay/Attack"), &g.Attack());
    // The id is taken from the action itself, so this test does not depend on its text.
    EXPECT_EQ(controls.FindAction(g.Pause().id()), &g.Pause());
    // An unknown name gives a null pointer, not an error.
    EXPECT_EQ(controls.FindAction("Jump"), nullptr);
}

// Which control starts which action, through the receiver's handlers.
struct ControlRow {
    // A single physical control to press. The binding `<Keyboard>/shift` has no row under that
    // path; leftShift and rightShift each have one, and both must start Run.
    const char* path;
    const char* heard;  ///< the started and performed lines it gives
};

// An empty second column marks a control that must stay silent. Move's rows also fix the signs: up
// is +1 and down is -1 in y, right is +1 and left is -1 in x.
const ControlRow kControls[] = {
    {"<Keyboard>/rightArrow", "OnMove started(1,0) OnMove performed(1,0)"},
    {"<Keyboard>/leftArrow", "OnMove started(-1,0) OnMove performed(-1,0)"},
    {"<Keyboard>/upArrow", "OnMove started(0,1) OnMove performed(0,1)"},
    {"<Keyboard>/downArrow", "OnMove started(0,-1) OnMove performed(0,-1)"},
    {"<Gamepad>/leftStick/right", "OnMove started(1,0) OnMove performed(1,0)"},
    {"<Gamepad>/leftStick/left", "OnMove started(-1,0) OnMove performed(-1,0)"},
    {"<Gamepad>/leftStick/up", "OnMove started(0,1) OnMove performed(0,1)"},
    {"<Gamepad>/leftStick/down", "OnMove started(0,-1) OnMove performed(0,-1)"},
    {"<Gamepad>/dpad/right", "OnMove started(1,0) OnMove performed(1,0)"},
    {"<Gamepad>/dpad/left", "OnMove started(-1,0) OnMove performed(-1,0)"},
    {"<Gamepad>/dpad/up", "OnMove started(0,1) OnMove performed(0,1)"},
    {"<Gamepad>/dpad/down", "OnMove started(0,-1) OnMove performed(0,-1)"},
    {"<Keyboard>/e", "OnInteract started OnInteract performed"},
    {"<Gamepad>/buttonSouth", "OnInteract started OnInteract performed"},
    {"<Keyboard>/f", "OnAttack started OnAttack performed"},
    {"<Gamepad>/buttonWest", "OnAttack started OnAttack performed"},
    {"<Keyboard>/p", "OnPause started OnPause performed"},
    {"<Keyboard>/escape", "OnPause started OnPause performed"},
    {"<Gamepad>/start", "OnPause started OnPause performed"},
    {"<Keyboard>/leftShift", "OnRun started OnRun performed"},
    {"<Keyboard>/rightShift", "OnRun started OnRun performed"},
    {"<Gamepad>/rightTrigger", "OnRun started OnRun performed"},
    // The left hand's keys beside the arrows.
    {"<Keyboard>/a", "OnMove started(-1,0) OnMove performed(-1,0)"},
    {"<Keyboard>/d", "OnMove started(1,0) OnMove performed(1,0)"},
    {"<Keyboard>/w", "OnMove started(0,1) OnMove performed(0,1)"},
    {"<Keyboard>/s", "OnMove started(0,-1) OnMove performed(0,-1)"},
    // Not bound.
    {"<Keyboard>/q", ""},
    {"<Gamepad>/rightStick/right", ""},
    {"<Gamepad>/buttonEast", ""},
};

// Puts one space between lines and none at the ends, so two lines "x" and "y" give "x y" and an
// empty list gives "". That makes silence comparable with the table's empty strings.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += (out.empty() ? "" : " ") + l;
    return out;
}

// One receiver goes through the whole table. Each control is released and its lines taken before
// the next is pressed; a direction still held would mix into the following row.
TEST_F(InputMap, EachControlDrivesItsActionAndReleaseCancels) {
    controls.Gameplay().AddCallbacks(&r);
    for (const ControlRow& row : kControls) {
        SCOPED_TRACE(row.path);
        // A press that is refused ends the test. Otherwise a mistyped path in a silent row would
        // pass without having tested anything.
        ASSERT_TRUE(input.press(row.path));
        step();
        const std::string heard = row.heard;
        EXPECT_EQ(joined(r.take()), heard);
        input.release(row.path);
        step();
        std::vector<std::string> after = r.take();
        // An unbound control has to be silent on release as well as on press.
        if (heard.empty()) {
            EXPECT_TRUE(after.empty());
        } else {
            // The handler's name is the text before the first space: "OnMove started(1,0) OnMove
            // performed(1,0)" gives "OnMove", so the release must be heard as "OnMove
            // canceled(0,0)". Buttons carry no value, so theirs ends at "canceled".
            const std::string action = heard.substr(0, heard.find(' '));
            EXPECT_EQ(joined(after), action + " canceled" + (action == "OnMove" ? "(0,0)" : ""));
        }
    }
}

TEST_F(InputMap, KeyboardAndGamepadFeedTheSameMove) {
    controls.Gameplay().AddCallbacks(&r);
    input.press("<Keyboard>/rightArrow");
    step();
    // Drops the lines of the first press, which another test covers.
    r.take();
    input.press("<Gamepad>/dpad/left");  // both held: the composites do not add up to zero
    step();
    input.release("<Keyboard>/rightArrow");
    step();
    // The arrow key is up but the pad's direction is still held, so the move must go on; one
    // device letting go does not end it.
    EXPECT_TRUE(controls.Gameplay().Move().inProgress());
    input.release("<Gamepad>/dpad/left");
    step();
    std::vector<std::string> heard = r.take();
    // Guards back(), which is undefined on an empty vector. Only the last line is compared,
    // leaving open which lines come while the two devices overlap.
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), "OnMove canceled(0,0)");
    EXPECT_FALSE(controls.Gameplay().Move().inProgress());
}

TEST_F(InputMap, AHeldDirectionIsReportedAtEnablingButAHeldButtonIsNot) {
    // The fixture has already enabled the actions, so they are switched off first to let both keys
    // go down unheard.
    controls.Disable();
    input.press("<Keyboard>/rightArrow");
    input.press("<Keyboard>/e");
    // Makes both keys count as held before the map is enabled, so neither is a fresh press
    // afterwards.
    step();
    controls.Gameplay().AddCallbacks(&r);
    controls.Gameplay().Enable();
    EXPECT_TRUE(controls.Gameplay().enabled());
    step();
    // E is held too, yet gives no line: Move checks the initial state and Interact does not.
    EXPECT_EQ(joined(r.take()), "OnMove started(1,0) OnMove performed(1,0)");
    // Interact needs a release and a new press. The release is silent because the action never
    // started, and the arrow, still held, adds no further Move lines; the exact text below checks
    // both.
    input.release("<Keyboard>/e");
    step();
    input.press("<Keyboard>/e");
    step();
    EXPECT_EQ(joined(r.take()), "OnInteract started OnInteract performed");
}

TEST_F(InputMap, DisablingTheMapCancelsAMoveInProgress) {
    controls.Gameplay().AddCallbacks(&r);
    input.press("<Keyboard>/leftArrow");
    step();
    r.take();
    controls.Gameplay().Disable();
    // There is no step() before this check: the cancel has to come from within Disable() itself.
    EXPECT_EQ(joined(r.take()), "OnMove canceled(0,0)");
    EXPECT_FALSE(controls.Gameplay().enabled());
    input.press("<Keyboard>/e");
    step();
    EXPECT_TRUE(r.take().empty());
}

// ---- the receivers ----

/// Handlers subscribed to the five actions, over their three events.
std::size_t handlerCount(PlayerInputAction& controls) {
    // The tests compare this with a count taken before they add anything, so handlers present from
    // the start do not disturb the result.
    std::size_t n = 0;
    for (vk::InputAction* a : controls)
        n += a->started.handlerCount() + a->performed.handlerCount() + a->canceled.handlerCount();
    return n;
}

TEST_F(InputMap, AddCallbacksSubscribesFifteenHandlersOnceAndIgnoresNull) {
    const std::size_t base = handlerCount(controls);
    auto g = controls.Gameplay();
    g.AddCallbacks(nullptr);
    EXPECT_EQ(handlerCount(controls), base);
    g.AddCallbacks(&r);
    // Five actions with three events each make 15 handlers per receiver.
    EXPECT_EQ(handlerCount(controls), base + 15);
    g.AddCallbacks(&r);
    EXPECT_EQ(handlerCount(controls), base + 15) << "a receiver is registered once";

    input.press("<Keyboard>/p");
    step();
    // A receiver subscribed twice would hear four lines here instead of two.
    EXPECT_EQ(joined(r.take()), "OnPause started OnPause performed");
}

TEST_F(InputMap, RemoveCallbacksUnsubscribesOnlyThatReceiver) {
    Receiver stranger;
    auto g = controls.Gameplay();
    const std::size_t base = handlerCount(controls);
    g.AddCallbacks(&a);
    g.AddCallbacks(&b);
    // The stranger was never added, so removing it must leave both receivers in place: 15 + 15 =
    // 30.
    g.RemoveCallbacks(&stranger);
    EXPECT_EQ(handlerCount(controls), base + 30);
    g.RemoveCallbacks(&a);
    EXPECT_EQ(handlerCount(controls), base + 15);
    // Removing the same receiver again changes nothing; in particular it must not take b's
    // handlers.
    g.RemoveCallbacks(&a);
    EXPECT_EQ(handlerCount(controls), base + 15);

    input.press("<Keyboard>/f");
    step();
    EXPECT_TRUE(a.take().empty());
    EXPECT_EQ(joined(b.take()), "OnAttack started OnAttack performed");

    g.AddCallbacks(&a);  // may come back after removal
    input.release("<Keyboard>/f");
    step();
    // The attack began while this receiver was away, so it hears only the end of it, with no
    // started or performed line before.
    EXPECT_EQ(joined(a.take()), "OnAttack canceled");
}

TEST_F(InputMap, SetCallbacksReplacesEveryReceiver) {
    auto g = controls.Gameplay();
    const std::size_t base = handlerCount(controls);
    g.AddCallbacks(&a);
    g.AddCallbacks(&b);
    // Unlike AddCallbacks, this clears the earlier receivers first: 30 handlers become 15.
    g.SetCallbacks(&c);
    EXPECT_EQ(handlerCount(controls), base + 15);
    input.press("<Gamepad>/buttonSouth");
    step();
    EXPECT_TRUE(a.take().empty());
    EXPECT_TRUE(b.take().empty());
    EXPECT_EQ(joined(c.take()), "OnInteract started OnInteract performed");

    g.SetCallbacks(nullptr);
    EXPECT_EQ(handlerCount(controls), base) << "null clears them all";
}

TEST_F(InputMap, ABindingMaskNarrowsTheControlsToOneScheme) {
    controls.Gameplay().AddCallbacks(&r);
    vk::InputBinding mask;
    // Taken from the scheme, so the mask holds the same group name that the keyboard bindings
    // carry.
    mask.groups = controls.KeyboardScheme().bindingGroup;
    controls.setBindingMask(mask);
    input.press("<Gamepad>/dpad/right");
    step();
    EXPECT_TRUE(r.take().empty());
    input.press("<Keyboard>/leftArrow");
    step();
    // The header row of the Arrow composite has no group, only its parts have; the composite must
    // still work under the mask.
    EXPECT_EQ(joined(r.take()), "OnMove started(-1,0) OnMove performed(-1,0)");
}

TEST_F(InputMap, TwoWrappersEachHearTheSamePress) {
    PlayerInputAction second;  // the insecticide's hitbox owns its own
    // Each wrapper has its own actions to enable; the fixture's Enable() reached only the first.
    // The second is local, so it is destroyed before the receiver and the input system it uses.
    second.Gameplay().Enable();
    controls.Gameplay().AddCallbacks(&a);
    second.Gameplay().AddCallbacks(&b);
    input.press("<Gamepad>/buttonWest");
    step();
    EXPECT_EQ(joined(a.take()), "OnAttack started OnAttack performed");
    EXPECT_EQ(joined(b.take()), "OnAttack started OnAttack performed");
}

TEST_F(InputMap, DisposeLeavesNothingSubscribedAndMayBeRepeated) {
    controls.Gameplay().AddCallbacks(&r);
    controls.Dispose();
    // A repeated call must do no harm; the fixture still destroys the wrapper after this.
    controls.Dispose();
    input.press("<Keyboard>/e");
    step();
    // Nothing was taken since the receiver was added, so this also shows that disposing gave no
    // callback while no action was in progress.
    EXPECT_TRUE(r.take().empty());
}

}  // namespace
