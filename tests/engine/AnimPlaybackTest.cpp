// Animators at play: transitions on parameters, exit times, triggers consumed, any-state
// transitions, speed 0, animation events and the player's controller.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AnimTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/assets/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Spy.h"

namespace {

using vktest::calls;

/// Records the animation events it receives as "label.Operation"; two of them act on the animator.
class AnimEventLog : public vk::Behaviour {
public:
    // The default only applies where the JSON gives no label; spawn() sets "a" and "b", so a
    // recorded call shows which of the two components received it.
    std::string label = "log";
    void Step() { note("Step"); }
    void Land() { note("Land"); }
    // Notes the call before it stops the animator, so the log holds the event that caused the
    // stop. The speed is changed while the animator is still firing events, which is the case the
    // stop test needs.
    void Halt() {
        note("Halt");
        gameObject().getComponent<vk::Animator>()->speed = 0;
    }
    // Like Halt, but deactivates the whole object from inside an event. The note comes first so
    // that the call is on record whatever the deactivation ends.
    void Vanish() {
        note("Vanish");
        gameObject().setActive(false);
    }
    void note(const char* what) { calls().push_back(label + "." + what); }
};

/// Stands in for the player's behaviours: the operations its animations call.
class PlayerProbe : public vk::Behaviour {
public:
    void FootSound1() { calls().push_back("FootSound1"); }
    void FootSound2() { calls().push_back("FootSound2"); }
    void RunSound1() { calls().push_back("RunSound1"); }
    void RunSound2() { calls().push_back("RunSound2"); }
    void callRestart() { calls().push_back("callRestart"); }
};

// The lambda is called on the spot, so both types are registered during static initialisation,
// before any test body builds JSON that names them. The bool only gives that call something to
// initialise.
const bool animEventLogRegistered = [] {
    vk::registerComponent<AnimEventLog>("AnimEventLog", [](vk::TypeBuilder<AnimEventLog>& t) {
        // The names given here are the ones the JSON uses: "label" in the objects of spawn(), and
        // the operation names in the "call" entries of animation events. Renaming one means
        // changing those strings too.
        t.field("label", &AnimEventLog::label);
        t.operation("Step", &AnimEventLog::Step).operation("Land", &AnimEventLog::Land);
        t.operation("Halt", &AnimEventLog::Halt).operation("Vanish", &AnimEventLog::Vanish);
    });
    vk::registerComponent<PlayerProbe>("PlayerProbe", [](vk::TypeBuilder<PlayerProbe>& t) {
        t.operation("FootSound1", &PlayerProbe::FootSound1).operation("FootSound2", &PlayerProbe::FootSound2);
        t.operation("RunSound1", &PlayerProbe::RunSound1).operation("RunSound2", &PlayerProbe::RunSound2);
        t.operation("callRestart", &PlayerProbe::callRestart);
    });
    return true;
}();

/// A state of the test sheet: `pattern` like "f{0..3}" at `fps`, with optional events JSON.
std::string state(const std::string& name, bool loop, const std::string& pattern, int fps = 10,
                  const std::string& events = "[]") {
    // The pieces are joined as raw JSON without escaping, so names and patterns must not contain
    // quotes. state("idle", true, "f0") gives a looping state with pattern "f0", fps 10 and an
    // empty events list.
    return R"({"name": ")" + name + R"(", "loop": )" + (loop ? "true" : "false") +
           R"(, "sheet": "animtest", "pattern": ")" + pattern + R"(", "fps": )" + std::to_string(fps) +
           R"(, "events": )" + events + "}";
}

class AnimPlayback : public vktest::AnimFixture {
protected:
    /// Builds an object `name` with a SpriteRenderer, an Animator playing `controllerJson` (read
    /// from the content folder like any controller) and two event logs "a" and "b".
    vk::Animator& spawn(const std::string& controllerJson, const std::string& name = "hero") {
        // The controller file is written before the object is built, because the Animator refers
        // to it by name. One name serves for both the file and the object, so a test that spawns
        // several animators must give each its own name.
        writeContent("animators/" + name + ".anim.json", controllerJson);
        // Log "a" stands before log "b", and the event tests expect calls in that order: both logs
        // get one event before the next event is sent.
        build(R"({"objects": [{"name": ")" + name + R"(", "components": [{"type": "SpriteRenderer"},
              {"type": "Animator", "controller": ")" + name + R"("},
              {"type": "AnimEventLog", "label": "a"}, {"type": "AnimEventLog", "label": "b"}]}]})");
        vk::GameObject* go = vk::GameObject::find(name);
        return *go->getComponent<vk::Animator>();
    }
    // An empty string stands for a renderer without a sprite, so a comparison with an expected
    // frame name fails with a readable message instead of dereferencing null.
    static std::string spriteOf(const vk::Animator& a) {
        const auto* r = a.gameObject().getComponent<vk::SpriteRenderer>();
        return r->sprite ? r->sprite.name() : "";
    }
    /// The calls recorded since the last take, then forgotten.
    static std::vector<std::string> takeCalls() {
        // Copies the shared log before clearing it. Tests also call this just to drop earlier
        // calls, so that the next take covers only what follows.
        std::vector<std::string> out = calls();
        vktest::clearCalls();
        return out;
    }
};

using Calls = std::vector<std::string>;

// ---- transitions

const std::string kLocomotion = R"({
  "parameters": [{"name": "Move", "type": "bool"}, {"name": "Jump", "type": "trigger"},
                 {"name": "Speed", "type": "float"}, {"name": "Level", "type": "int"}],
  "defaultState": "idle",
  "states": [)" + state("idle", true, "f0") + "," + state("walk", true, "f1") + "," + state("run", true, "f2") + "," +
                                state("jump", false, "f3") + "," + state("deep", true, "f4") + R"(],
  "transitions": [
    {"from": "idle", "to": "walk", "conditions": [{"param": "Move", "is": true}]},
    {"from": "walk", "to": "idle", "conditions": [{"param": "Move", "is": false}]},
    {"from": "walk", "to": "run", "conditions": [{"param": "Speed", "greater": 2}]},
    {"from": "run", "to": "walk", "conditions": [{"param": "Speed", "less": 2}]},
    {"from": "any", "to": "jump", "conditions": [{"param": "Jump"}]},
    {"from": "jump", "to": "idle", "exitTime": 1.0},
    {"from": "any", "to": "deep", "conditions": [{"param": "Level", "equals": 3}]}
  ]})";

TEST_F(AnimPlayback, TransitionsFollowBoolsTriggersAndNumbers) {
    using Act = std::function<void(vk::Animator&)>;
    // One stage of a case: the act changes parameters first, then the given number of frames run,
    // so the change is already visible to the first of those frames.
    struct Step {
        Act act;
        int frames;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        const char* state;
        const char* sprite;
    };
    // These helpers return an act with the value captured, so the table can list parameter changes
    // as data and run them later on whichever animator the case spawns.
    auto move = [](bool on) { return [on](vk::Animator& a) { a.setBool("Move", on); }; };
    auto speed = [](float v) { return [v](vk::Animator& a) { a.setFloat("Speed", v); }; };
    Act nothing = [](vk::Animator&) {};
    // Each case starts in "idle". In the exit time case the jump clip has one picture at 10 a
    // second, so it lasts 0.1 s or 6 frames: one frame enters the state at time 0 and six more
    // bring it to its end. The pair that sets Move and Speed together differs only in the frame
    // count, 1 or 2, which shows that idle to walk to run takes a frame for each transition.
    const std::vector<Case> cases = {
        {"the default state plays", {{nothing, 5}}, "idle", "animtest/f0"},
        {"a bool that holds", {{move(true), 1}}, "walk", "animtest/f1"},
        {"a bool set back", {{move(true), 1}, {move(false), 1}}, "idle", "animtest/f0"},
        {"a float above its threshold", {{move(true), 1}, {speed(2.5f), 1}}, "run", "animtest/f2"},
        {"a float at its threshold is not above it", {{move(true), 1}, {speed(2), 3}}, "walk", "animtest/f1"},
        {"one transition a frame", {{[](vk::Animator& a) { a.setBool("Move", true); a.setFloat("Speed", 3); }, 1}}, "walk", "animtest/f1"},
        {"... and the next one the frame after", {{[](vk::Animator& a) { a.setBool("Move", true); a.setFloat("Speed", 3); }, 2}}, "run", "animtest/f2"},
        {"a trigger", {{[](vk::Animator& a) { a.setTrigger("Jump"); }, 1}}, "jump", "animtest/f3"},
        {"a clip that ends with exit time 1 goes on", {{[](vk::Animator& a) { a.setTrigger("Jump"); }, 1}, {nothing, 6}}, "idle", "animtest/f0"},
        {"an int equal to its value", {{[](vk::Animator& a) { a.setInteger("Level", 3); }, 1}}, "deep", "animtest/f4"},
        {"an int of another value", {{[](vk::Animator& a) { a.setInteger("Level", 2); }, 1}}, "idle", "animtest/f0"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        // The index makes the object and controller names unique, so find() in this case cannot
        // return the hero of an earlier one.
        vk::Animator& a = spawn(kLocomotion, "hero" + std::to_string(i));
        for (const Step& s : c.steps) {
            s.act(a);
            frames(s.frames);
        }
        EXPECT_EQ(a.currentStateName(), c.state);
        EXPECT_TRUE(a.isName(c.state));
        EXPECT_EQ(spriteOf(a), c.sprite);
        vk::GameObject::find("hero" + std::to_string(i))->setActive(false);  // out of the next cases' way
    }
}

// Follows one trigger through being reset, being used and being left waiting. The second half uses
// a smaller controller in which the trigger is tested only from "walk".
TEST_F(AnimPlayback, TriggerStaysSetUntilOneTransitionUsesIt) {
    vk::Animator& a = spawn(kLocomotion);
    a.setTrigger("Jump");
    a.resetTrigger("Jump");
    frames(3);
    EXPECT_TRUE(a.isName("idle"));  // reset before any transition saw it

    // Moves to "deep" first, so that the jump below starts from a state with no outgoing
    // transition of its own and can only come from the any-state one.
    a.setInteger("Level", 3);
    frames(1);
    ASSERT_TRUE(a.isName("deep"));
    a.setTrigger("Jump");
    frames(1);
    EXPECT_TRUE(a.isName("jump"));
    EXPECT_FALSE(a.getTrigger("Jump"));  // consumed by the transition that used it
    // Level must leave 3 while the jump plays; otherwise the any-state transition to "deep" would
    // hold again and take the animator away before the jump clip ends.
    a.setInteger("Level", 0);
    // Six frames are 0.1 s, exactly the length of the one-picture jump clip, so its exit at 1.0
    // opens on the last of them.
    frames(6);
    EXPECT_TRUE(a.isName("idle"));
    frames(30);
    EXPECT_TRUE(a.isName("idle"));  // fired once, not again

    // A trigger no transition from the current state tests waits for one that does.
    vk::Animator& b = spawn(R"({"parameters": [{"name": "Move", "type": "bool"}, {"name": "Hop", "type": "trigger"}],
      "defaultState": "idle", "states": [)" + state("idle", true, "f0") + "," + state("walk", true, "f1") + "," +
                                state("hop", false, "f2") + R"(],
      "transitions": [{"from": "idle", "to": "walk", "conditions": [{"param": "Move", "is": true}]},
                      {"from": "walk", "to": "hop", "conditions": [{"param": "Hop"}]},
                      {"from": "hop", "to": "walk", "exitTime": 1}]})",
                            "waiter");
    b.setTrigger("Hop");
    frames(20);
    EXPECT_TRUE(b.isName("idle"));
    EXPECT_TRUE(b.getTrigger("Hop"));
    // Move opens the way to "walk", where the waiting trigger is tested. Since only one transition
    // is taken per frame, "walk" is seen after the first frame and "hop" after the second.
    b.setBool("Move", true);
    frames(1);
    EXPECT_TRUE(b.isName("walk"));
    frames(1);
    EXPECT_TRUE(b.isName("hop"));
    EXPECT_FALSE(b.getTrigger("Hop"));
    // Six frames finish the 0.1 s hop and return to "walk"; the further 20 would show a second hop
    // if the trigger were still set.
    frames(6 + 20);
    EXPECT_TRUE(b.isName("walk"));
}

// Runs all cases side by side, each on its own animator, and records the first frame at which each
// has reached "next".
TEST_F(AnimPlayback, ExitTimeWaitsForItsFractionOfTheClip) {
    // Each clip is three frames at 10 a second: 0.3 s, 18 frames of 1/60 s.
    struct Case {
        const char* what;
        bool loop;
        double exitTime;
        int goAtFrame;  // frame at which the bool "Go" is set; 0: the transition has no condition
        int expectedFrame;  // first frame that ends in "next"
    };
    // At 18 frames a loop, exit time 0.5 falls on frame 9 and then on 27. A condition set at frame
    // 12 has missed the first point and waits for 27, while one set at frame 3 is ready for 9.
    // Exit time 2.0 is two whole loops, so 36. Without looping the exit stays open once passed, so
    // a condition at frame 30 is met at 30.
    const std::vector<Case> cases = {
        {"end of a clip that does not loop", false, 1.0, 0, 18},
        {"half of a clip", false, 0.5, 0, 9},
        {"condition after the end: the exit stays open", false, 1.0, 30, 30},
        {"looping, condition late in the loop: waits for the next loop's point", true, 0.5, 12, 27},
        {"looping, condition before the point", true, 0.5, 3, 9},
        {"after two loops", true, 2.0, 0, 36},
    };
    std::vector<vk::Animator*> animators;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // An empty condition list leaves the exit time as the only thing that holds the transition
        // back.
        std::string conditions = c.goAtFrame ? R"([{"param": "Go", "is": true}])" : "[]";
        animators.push_back(&spawn(R"({"parameters": [{"name": "Go", "type": "bool"}], "defaultState": "clip",
          "states": [)" + state("clip", c.loop, "f{0..2}") + "," + state("next", true, "f5") + R"(],
          "transitions": [{"from": "clip", "to": "next", "exitTime": )" + std::to_string(c.exitTime) +
                                       R"(, "conditions": )" + conditions + "}]}",
                                   "clip" + std::to_string(i)));
    }
    // 0 means not yet taken, which is possible because the frames count from 1. An animator that
    // never leaves its clip keeps 0 and fails, as no case expects 0.
    std::vector<int> taken(cases.size(), 0);
    // 40 frames reach past the latest expected transition, at frame 36.
    for (int frame = 1; frame <= 40; ++frame) {
        // The bool is set before the frame runs, so a transition that is already open can be taken
        // in that same frame, as the case with 30 for both numbers requires.
        for (std::size_t i = 0; i < cases.size(); ++i)
            if (cases[i].goAtFrame == frame) animators[i]->setBool("Go", true);
        frames(1);
        for (std::size_t i = 0; i < cases.size(); ++i)
            if (!taken[i] && animators[i]->isName("next")) taken[i] = frame;
    }
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(taken[i], cases[i].expectedFrame) << cases[i].what;
}

// Two rules are checked: any-state transitions win over those of the current state, and a
// transition into the state already playing needs "canTransitionToSelf". "hurt" has that flag and
// "dead" does not.
TEST_F(AnimPlayback, AnyStateTransitionsComeFirstAndRestartOnlyWhenAllowed) {
    vk::Animator& a = spawn(R"({
      "parameters": [{"name": "Move", "type": "bool"}, {"name": "Hit", "type": "trigger"}, {"name": "Dead", "type": "bool"}],
      "defaultState": "idle",
      "states": [)" + state("idle", true, "f0") + "," + state("walk", true, "f1") + "," +
                            state("hurt", false, "f{2..4}") + "," + state("dead", true, "f5") + R"(],
      "transitions": [
        {"from": "idle", "to": "walk", "conditions": [{"param": "Move", "is": true}]},
        {"from": "walk", "to": "idle", "conditions": [{"param": "Move", "is": false}]},
        {"from": "hurt", "to": "idle", "exitTime": 1},
        {"from": "any", "to": "hurt", "conditions": [{"param": "Hit"}], "canTransitionToSelf": true},
        {"from": "any", "to": "dead", "conditions": [{"param": "Dead", "is": true}]}
      ]})");
    a.setBool("Move", true);
    frames(1);
    ASSERT_TRUE(a.isName("walk"));
    a.setBool("Move", false);  // walk -> idle holds too, but any-state transitions are checked first
    a.setTrigger("Hit");
    frames(1);
    EXPECT_TRUE(a.isName("hurt"));
    // Six frames are 0.1 s of a 0.3 s clip, so the clip has moved on to its second picture. That
    // makes the restart below visible both in the time and in the sprite.
    frames(6);
    EXPECT_NEAR(a.normalizedTime(), 0.1 / 0.3, 1e-3);
    a.setTrigger("Hit");  // may restart itself
    frames(1);
    EXPECT_TRUE(a.isName("hurt"));
    // Exactly 0: the frame that takes a transition enters the state at its start and does not
    // advance it any further.
    EXPECT_EQ(a.normalizedTime(), 0.0f);
    EXPECT_EQ(spriteOf(a), "animtest/f2");

    a.setBool("Dead", true);
    frames(1);
    ASSERT_TRUE(a.isName("dead"));
    frames(30);  // the bool still holds, but a transition to itself is not allowed: no restart
    EXPECT_TRUE(a.isName("dead"));
    // Half a second over a clip of 0.1 s gives 5. Normalized time goes on counting across loops,
    // and a restart on each frame would have kept it near 0.
    EXPECT_NEAR(a.normalizedTime(), 0.5 / 0.1, 1e-3);
}

// ---- speed

TEST_F(AnimPlayback, SpeedZeroStopsTimeEventsAndTransitionsButKeepsParameters) {
    vk::Animator& a = spawn(R"({"parameters": [{"name": "Rest", "type": "trigger"}], "defaultState": "walk",
      "states": [)" + state("walk", true, "f{0..3}", 10, R"([{"frame": 0, "call": "Step"}, {"frame": 2, "call": "Step"}])") +
                            "," + state("rest", true, "f7") + R"(],
      "transitions": [{"from": "walk", "to": "rest", "conditions": [{"param": "Rest"}]}]})");
    // 0.15 s lies inside the second picture, between the events of frames 0 and 2, so neither the
    // sprite nor an event is near a boundary when time stops.
    frames(9);  // 0.15 s
    a.speed = 0;
    // Drops the Step that frame 0 has already fired, so that the check below sees only calls made
    // while stopped.
    takeCalls();
    const float time = a.normalizedTime();
    // Set while the animator stands still: the transition must not be taken, yet the trigger must
    // survive the 60 frames and work as soon as the speed returns.
    a.setTrigger("Rest");
    frames(60);
    EXPECT_TRUE(a.isName("walk"));
    EXPECT_EQ(a.normalizedTime(), time);
    EXPECT_EQ(spriteOf(a), "animtest/f1");
    EXPECT_EQ(takeCalls(), Calls{});
    EXPECT_TRUE(a.getTrigger("Rest"));

    // The trigger kept from before is enough: the first moving frame takes the transition without
    // a new setTrigger.
    a.speed = 1;
    frames(1);
    EXPECT_TRUE(a.isName("rest"));

    // The frame's scaled time counts too: at time scale 0 nothing moves; speed scales the rest.
    vk::Animator& b = spawn(R"({"defaultState": "walk", "states": [)" + state("walk", true, "f{0..3}") + "]}", "fast");
    // The time scale is shared by the whole engine, not held by this animator, so it has to be put
    // back to 1 before the speed is measured.
    vk::Time::setTimeScale(0);
    frames(10);
    EXPECT_EQ(b.normalizedTime(), 0.0f);
    vk::Time::setTimeScale(1);
    b.speed = 2;
    // Six frames are 0.1 s, doubled by speed 2 to 0.2 s: half of the 0.4 s clip and the start of
    // its third picture, f2.
    frames(6);
    EXPECT_NEAR(b.normalizedTime(), 0.2 / 0.4, 1e-3);
    EXPECT_EQ(spriteOf(b), "animtest/f2");
}

// ---- events and frames

TEST_F(AnimPlayback, EventsFireOncePerPassInOrderOnEveryBehaviour) {
    // Four frames of 0.1 s: Step as frame 0 begins, Land then Step as frame 2 begins.
    vk::Animator& a = spawn(R"({"defaultState": "walk", "states": [)" +
                            state("walk", true, "f{0..3}", 10,
                                  R"([{"frame": 2, "call": "Land"}, {"frame": 0, "call": "Step"}, {"frame": 2, "call": "Step"}])") +
                            "]}");
    // The event of frame 0 lies at time 0, and the first advance has to include that starting
    // point. Later advances must not fire it again until the loop comes round.
    frames(1);
    EXPECT_EQ(takeCalls(), (Calls{"a.Step", "b.Step"}));
    frames(10);  // 0.183 s: frame 2 not yet
    EXPECT_EQ(takeCalls(), Calls{});
    EXPECT_EQ(spriteOf(a), "animtest/f1");
    // The twelfth frame in all reaches 0.2 s, where frame 2 begins. The JSON lists the events out
    // of frame order; they fire by frame, and the two of frame 2 keep their listed order.
    frames(1);
    EXPECT_EQ(takeCalls(), (Calls{"a.Land", "b.Land", "a.Step", "b.Step"}));
    EXPECT_EQ(spriteOf(a), "animtest/f2");
    frames(12);  // 0.4 s: the loop comes round and frame 0 begins again
    EXPECT_EQ(takeCalls(), (Calls{"a.Step", "b.Step"}));
    EXPECT_EQ(spriteOf(a), "animtest/f0");

    // One long step (1 s from 0.4 s) passes frame 2 three times and frame 0 twice more.
    a.speed = 3;
    // Speed 3 turns a third of a second into 1 s of clip time. Between 0.4 s and 1.4 s frame 2
    // begins at 0.6, 1.0 and 1.4 and frame 0 at 0.8 and 1.2, so the end point of the step counts
    // as passed.
    engine.frame(1.0 / 3.0);
    EXPECT_EQ(takeCalls(), (Calls{"a.Land", "b.Land", "a.Step", "b.Step", "a.Step", "b.Step", "a.Land", "b.Land",
                                  "a.Step", "b.Step", "a.Step", "b.Step", "a.Land", "b.Land", "a.Step", "b.Step"}));
    // 1.4 s over 0.4 s is 3.5 loops; the half left over selects the third picture.
    EXPECT_NEAR(a.normalizedTime(), 1.4 / 0.4, 1e-3);
    EXPECT_EQ(spriteOf(a), "animtest/f2");
}

TEST_F(AnimPlayback, EnteredStateCallsItsFirstFrameEventsInTheFrameOfTheTransition) {
    vk::Animator& a = spawn(R"({"parameters": [{"name": "Go", "type": "trigger"}], "defaultState": "idle",
      "states": [)" + state("idle", true, "f0") + "," +
                            state("hit", false, "f{1..2}", 10, R"([{"frame": 0, "call": "Land"}])") + R"(],
      "transitions": [{"from": "idle", "to": "hit", "conditions": [{"param": "Go"}]}]})");
    // Lets "idle" play for a few frames first. It has no events, so the log is still empty when
    // the trigger is set.
    frames(3);
    a.setTrigger("Go");
    frames(1);
    EXPECT_TRUE(a.isName("hit"));
    EXPECT_EQ(takeCalls(), (Calls{"a.Land", "b.Land"}));
    frames(30);
    EXPECT_EQ(takeCalls(), Calls{});  // once: the clip does not loop

    // Playing the state that is already current starts it again from the beginning, so its first
    // event becomes due once more.
    EXPECT_TRUE(a.play("hit"));
    EXPECT_EQ(takeCalls(), Calls{});  // play() leaves them to the next advance
    frames(1);
    EXPECT_EQ(takeCalls(), (Calls{"a.Land", "b.Land"}));
}

TEST_F(AnimPlayback, ClipThatDoesNotLoopHoldsItsLastFrameAndFiresOnce) {
    vk::Animator& a = spawn(R"({"defaultState": "once", "states": [)" +
                            state("once", false, "f{0..2}", 10, R"([{"frame": 2, "call": "Land"}])") + "]}");
    // One second is more than three times the 0.3 s clip. The event at 0.2 s would repeat if time
    // wrapped, but here the clip stays on its last picture while the time keeps growing.
    frames(60);
    EXPECT_EQ(takeCalls(), (Calls{"a.Land", "b.Land"}));
    EXPECT_EQ(spriteOf(a), "animtest/f2");
    EXPECT_NEAR(a.normalizedTime(), 1.0 / 0.3, 1e-3);  // grows past 1
}

TEST_F(AnimPlayback, EventThatStopsOrHidesTheAnimatorEndsTheStepThere) {
    const std::string events = R"([{"frame": 1, "call": "Step"}, {"frame": 2, "call": "Halt"}, {"frame": 3, "call": "Land"}])";
    vk::Animator& a = spawn(R"({"defaultState": "walk", "states": [)" + state("walk", true, "f{0..3}", 10, events) + "]}");
    a.speed = 3;
    // The whole second is handed over as one step, so Step at 0.1 s, Halt at 0.2 s and Land at 0.3
    // s all fall inside it. Halt must cut the step short before Land; log "b" still receives Halt
    // although log "a" has already set the speed to 0.
    engine.frame(1.0 / 3.0);  // 1 s would pass two and a half loops
    EXPECT_EQ(takeCalls(), (Calls{"a.Step", "b.Step", "a.Halt", "b.Halt"}));
    EXPECT_EQ(spriteOf(a), "animtest/f2");
    EXPECT_NEAR(a.normalizedTime(), 0.5, 1e-6);  // time rests at the event that stopped it
    frames(30);
    EXPECT_EQ(takeCalls(), Calls{});

    vk::Animator& b = spawn(R"({"defaultState": "walk", "states": [)" +
                                state("walk", true, "f{0..3}", 10, R"([{"frame": 1, "call": "Vanish"}, {"frame": 2, "call": "Land"}])") +
                                "]}",
                            "ghost");
    // The first animator is still at speed 0, so the calls taken below can only come from this
    // one.
    b.speed = 3;
    engine.frame(1.0 / 3.0);
    // Every behaviour of the object still gets the event that hid it; later frames get nothing.
    EXPECT_EQ(takeCalls(), (Calls{"a.Vanish", "b.Vanish"}));
    EXPECT_FALSE(b.gameObject().activeSelf());
}

TEST_F(AnimPlayback, ActivationRestartsTheDefaultStateAndPlayEntersAStateAtOnce) {
    vk::Animator& a = spawn(kLocomotion);
    a.setBool("Move", true);
    frames(10);
    ASSERT_TRUE(a.isName("walk"));
    // Deactivating and reactivating without a frame in between shows that the reset to the default
    // state and its sprite happens at activation, not at the next advance.
    a.gameObject().setActive(false);
    a.gameObject().setActive(true);
    EXPECT_TRUE(a.isName("idle"));
    EXPECT_EQ(spriteOf(a), "animtest/f0");
    EXPECT_TRUE(a.getBool("Move"));  // parameters keep their values
    // Move kept its value, so one frame is enough to leave "idle" again.
    frames(1);
    EXPECT_TRUE(a.isName("walk"));

    EXPECT_TRUE(a.play("jump"));
    EXPECT_TRUE(a.isName("jump"));
    EXPECT_EQ(spriteOf(a), "animtest/f3");
    // An unknown state is refused with false, and the current state plays on untouched.
    EXPECT_FALSE(a.play("nowhere"));
    EXPECT_TRUE(a.isName("jump"));
}

// ---- the player's controller

TEST_F(AnimPlayback, PlayerControllerWalksRunsStepsAndDies) {
    // No controller is written here: "player" is found in the real content folders, which stay
    // behind the test's own. Changes to that controller's states, parameters or timing can
    // therefore fail this test.
    build(R"({"objects": [{"name": "player", "components": [{"type": "SpriteRenderer"},
          {"type": "Animator", "controller": "player"}, {"type": "PlayerProbe"}]}]})");
    vk::Animator& a = *vk::GameObject::find("player")->getComponent<vk::Animator>();
    frames(1);
    EXPECT_TRUE(a.isName("idle"));
    // rfind with position 0 can match only at the start, so this tests for a prefix and leaves the
    // exact picture open.
    EXPECT_EQ(spriteOf(a).rfind("player/idle", 0), 0u) << spriteOf(a);

    a.setBool("Move", true);
    seconds(1.6);  // two walk loops: four footfalls
    EXPECT_TRUE(a.isName("walk"));
    Calls steps = takeCalls();
    ASSERT_GE(steps.size(), 4u);
    // The sounds must strictly alternate, beginning with the first foot. The count above is only a
    // lower limit, since a further step may fall inside the time.
    for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i], i % 2 ? "FootSound2" : "FootSound1");

    a.setBool("Run", true);
    seconds(1.2);  // two run loops
    EXPECT_TRUE(a.isName("run"));
    steps = takeCalls();
    ASSERT_GE(steps.size(), 4u);
    // The log was emptied after walking, so any walking sound left over after the change to
    // running would fail here.
    for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i], i % 2 ? "RunSound2" : "RunSound1");

    a.setBool("Move", false);
    a.setBool("Run", false);
    seconds(0.2);
    EXPECT_TRUE(a.isName("idle"));

    a.setTrigger("Attack");
    seconds(0.1);
    // Checks that the attack has left "idle" at all; without it the last check would also pass if
    // the trigger did nothing.
    EXPECT_FALSE(a.isName("idle"));
    seconds(1.5);
    EXPECT_TRUE(a.isName("idle"));  // the spray pose ends by itself
}

TEST_F(AnimPlayback, PlayerDeathsReachTheirStatesAndCallRestartWhereNeeded) {
    struct Case {
        const char* what;
        // Sets the one parameter that starts this death.
        std::function<void(vk::Animator&)> kill;
        const char* state;  // empty: any state other than the living ones
        bool restarts;
    };
    const std::vector<Case> cases = {
        {"bite or ghost", [](vk::Animator& a) { a.setBool("Dead", true); }, "p-GG", false},
        {"pushed behind the false exit", [](vk::Animator& a) { a.setTrigger("Push"); }, "p-falldeath", true},
        {"bugs or face", [](vk::Animator& a) { a.setTrigger("Bughit"); }, "", true},
        {"crying girl", [](vk::Animator& a) { a.setTrigger("Scream"); }, "", true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        // A separate name for each case keeps find() from returning the player of an earlier one.
        std::string name = "player" + std::to_string(i);
        build(R"({"objects": [{"name": ")" + name + R"(", "components": [{"type": "SpriteRenderer"},
              {"type": "Animator", "controller": "player"}, {"type": "PlayerProbe"}]}]})");
        vk::Animator& a = *vk::GameObject::find(name)->getComponent<vk::Animator>();
        a.setBool("Move", true);  // dying while walking: the bool stays as it was
        seconds(0.6);  // between two footfalls
        // Forgets the footsteps made before the death, so the counts below cover only what comes
        // after it.
        takeCalls();
        c.kill(a);
        // Long enough for a death that passes through several states to settle, and for a second
        // callRestart to show up if its clip were to repeat.
        seconds(6);
        std::string reached = a.currentStateName();
        if (*c.state) {
            EXPECT_EQ(reached, c.state);
        }
        // Move is still true, so this also shows that no transition leads from a death back to
        // walking. The comparison is by text, because reached is a std::string.
        for (const char* living : {"idle", "walk", "run"}) EXPECT_NE(reached, living);
        EXPECT_EQ(spriteOf(a), "player/dead");
        Calls after = takeCalls();
        // Exactly one call where a restart is due and none otherwise, so a looping death clip that
        // called it repeatedly would fail.
        EXPECT_EQ(std::count(after.begin(), after.end(), "callRestart"), c.restarts ? 1 : 0);
        EXPECT_EQ(std::count_if(after.begin(), after.end(), [](const std::string& s) { return s.starts_with("Foot"); }), 0);
        // Takes this player out of play, so that it adds no calls to the shared log during the
        // next case.
        vk::GameObject::find(name)->setActive(false);
    }
}

}  // namespace
