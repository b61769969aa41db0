// Trigger zones: which pairs report, when enter and leave arrive, and what switching colliders
// and objects on and off sends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "PhysicsFixture.h"

using vktest::Body;
using vktest::boxObject;
using vktest::countEvents;
using vktest::sceneOf;
using vktest::TriggerEvent;
using vktest::triggerEvents;

namespace {

/// Switches its own collider off at the first enter, as a door that closes once per visit.
class OneShotZone : public vk::Behaviour {
public:
    // Reacts to whichever collider arrives. The component pointer is used unchecked, so the object
    // must also carry a BoxCollider2D.
    void OnTriggerEnter2D(vk::Collider2D&) override {
        gameObject().getComponent<vk::BoxCollider2D>()->setEnabled(false);
    }
};

// Runs during static initialisation, before any test body, so that the Door scene further down can
// name "OneShotZone" as a component type in its JSON.
const bool oneShotZoneRegistered = vk::registerComponent<OneShotZone>("OneShotZone");

// Without gravity, dynamic bodies stay where a scene puts them, so overlaps change only when a
// test moves or switches something. The layer test turns gravity back on for itself.
class Triggers : public vktest::PhysicsFixture {
protected:
    Triggers() { physics.setGravity({0, 0}); }
};

// The order matters: indices into this array are also the row and column numbers of kReports, so a
// change here needs the same change there.
constexpr Body kBodies[] = {Body::Dynamic, Body::Kinematic, Body::Static, Body::None};

// Whether a pair with at least one trigger reports, by the two bodies (rows A, columns B, in
// the order of kBodies): a dynamic or kinematic body reports with anything; static colliders
// and colliders without a body only against those.
constexpr bool kReports[4][4] = {
    {true, true, true, true},
    {true, true, true, true},
    {true, true, false, false},
    {true, true, false, false},
};

// Builds all 4 x 4 x 4 = 64 combinations of bodies and trigger flags into one scene and checks
// them together, first for enters and then for leaves.
TEST_F(Triggers, PairMatrixDecidesWhichOverlapsReportEnterAndLeave) {
    struct Case {
        Body a, b;
        bool triggerA, triggerB;
        bool reports;
    };
    std::vector<Case> cases;
    std::vector<nlohmann::json> objects;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int t = 0; t < 4; ++t) {
                // The low two bits of t pick the triggers: 0 is two solids, 1 only A, 2 only B, 3
                // both.
                bool ta = t & 1, tb = t & 2;
                // Two solids are expected to stay silent whatever their bodies, so the matrix
                // counts only once one side is a trigger.
                Case c{kBodies[i], kBodies[j], ta, tb, (ta || tb) && kReports[i][j]};
                // Taken before the push_back below, so the number in the names equals the case's
                // index in the vector. The checking loops rebuild the names from that index.
                std::string n = std::to_string(cases.size());
                // Pairs stand 20 apart so that no case touches its neighbour. Case 3 has A at x =
                // 60 and B at 60.3.
                float x = 20.0f * static_cast<float>(cases.size());
                objects.push_back(boxObject("A" + n, x, 0, c.a, c.triggerA));
                objects.push_back(boxObject("B" + n, x + 0.3f, 0.2f, c.b, c.triggerB));
                cases.push_back(c);
            }
    build(sceneOf(objects));
    step();
    for (std::size_t k = 0; k < cases.size(); ++k) {
        std::string n = std::to_string(k), a = "A" + n, b = "B" + n;
        SCOPED_TRACE(a + " " + vktest::bodyName(cases[k].a) + (cases[k].triggerA ? " trigger" : " solid") + " / " +
                     vktest::bodyName(cases[k].b) + (cases[k].triggerB ? " trigger" : " solid"));
        // The first argument is the object that heard the event, the second the one it was told
        // about. Both directions are counted because each side has its own log.
        EXPECT_EQ(countEvents(a, b, true), cases[k].reports ? 1 : 0);
        EXPECT_EQ(countEvents(b, a, true), cases[k].reports ? 1 : 0);
        // B goes halfway towards the next pair, clear of both: for case 3 that is x = 70, between
        // A3 at 60 and A4 at 80.
        moveTo(b, 20.0f * static_cast<float>(k) + 10, 0);
    }
    // The first step delivers the leaves. The second would show up in the counts as a 2 if a leave
    // were sent again.
    step(2);
    for (std::size_t k = 0; k < cases.size(); ++k) {
        std::string n = std::to_string(k), a = "A" + n, b = "B" + n;
        SCOPED_TRACE(a);
        EXPECT_EQ(countEvents(a, b, false), cases[k].reports ? 1 : 0);
        EXPECT_EQ(countEvents(b, a, false), cases[k].reports ? 1 : 0);
    }
}

// Hitbox has no rigidbody of its own, so its collider belongs to Player's body although it sits on
// another object. Both objects carry a log, so an event in either direction would be seen.
TEST_F(Triggers, CollidersOfOneBodyNeverReportEachOther) {
    build(R"({"objects": [{"name": "Player", "components": [
        {"type": "Rigidbody2D", "gravityScale": 0}, {"type": "BoxCollider2D"}, {"type": "TriggerLog"}],
      "children": [{"name": "Hitbox", "position": [0.3, 0, 0],
        "components": [{"type": "BoxCollider2D", "isTrigger": true}, {"type": "TriggerLog"}]}]}]})");
    step(3);
    EXPECT_TRUE(triggerEvents().empty());
}

TEST_F(Triggers, EventsReachEveryBehaviourOfBothObjectsEnabledOrNot) {
    // This object already brings one TriggerLog; the disabled one pushed below is its second. That
    // is why Zone counts two enters for one overlap and Mover only one.
    nlohmann::json zone = boxObject("Zone", 0, 0, Body::None, true);
    zone["components"].push_back({{"type", "TriggerLog"}, {"enabled", false}});
    build(sceneOf({zone, boxObject("Mover", 0.2f, 0, Body::Kinematic, false)}));
    step();
    EXPECT_EQ(countEvents("Zone", "Mover", true), 2);
    EXPECT_EQ(countEvents("Mover", "Zone", true), 1);
}

// A mover at 5 m/s crosses a 1 m zone at the origin, 0.1 m a step, from x = -2.05: its boxes
// first overlap at x = -0.95 and last at 0.95. The events must come after those very steps.
struct Crossing {
    // Becomes the last part of the test's name, so it must be unique within the list and hold only
    // characters googletest accepts there.
    const char* name;
    // Has to be a type that comes with a Rigidbody2D, since the test sets a velocity on it.
    Body mover;
    bool moverTrigger;
    Body zone;
    bool zoneTrigger;
    bool onChild;  ///< the mover's collider sits on a child of its body
};

// Found by googletest through argument-dependent lookup; without it a failure would show the
// struct as raw bytes.
void PrintTo(const Crossing& c, std::ostream* os) { *os << c.name; }

class Crossings : public Triggers, public ::testing::WithParamInterface<Crossing> {};

// From -2.05 at 0.1 a step, the mover reaches -0.95 after 11 steps, 0.95 after 30 and 1.05 after
// 31. The enter belongs to step 11 and the leave to step 31, the first without overlap.
TEST_P(Crossings, EnterAndLeaveArriveAfterTheStepThatBeganAndEndedTheOverlap) {
    const Crossing& c = GetParam();
    nlohmann::json mover = boxObject("Mover", -2.05f, 0, c.mover, c.moverTrigger);
    if (c.onChild) {
        // The copy has to be taken before the parent's list is cut down below, or the collider and
        // its log would be lost.
        nlohmann::json child = {{"name", "Part"}, {"position", {0.5, 0, 0}}, {"components", mover["components"]}};
        child["components"].erase(0);  // the rigidbody stays on the parent
        mover["components"] = nlohmann::json::array({mover["components"][0]});
        // The part sits 0.5 ahead of its parent, so -2.55 + 0.5 puts the collider at -2.05, the
        // same start as in the other cases, and the expected positions hold for both layouts.
        mover["position"] = {-2.55, 0, 0};
        mover["children"] = nlohmann::json::array({child});
    }
    build(sceneOf({boxObject("Zone", 0, 0, c.zone, c.zoneTrigger), mover}));
    object("Mover").getComponent<vk::Rigidbody2D>()->setVelocity({5, 0});
    // Events name the object that holds the collider, not the one that holds the body.
    std::string part = c.onChild ? "Part" : "Mover";
    // Sixty steps take the collider from -2.05 to 3.95, well past the zone, so a late or repeated
    // event would still fall inside the run and break the count of four.
    step(60);
    ASSERT_EQ(triggerEvents().size(), 4u);  // enter and leave, each heard by both sides
    std::vector<TriggerEvent> zoneHeard;
    for (const auto& e : triggerEvents())
        if (e.receiver == "Zone") zoneHeard.push_back(e);
    ASSERT_EQ(zoneHeard.size(), 2u);
    EXPECT_EQ(zoneHeard[0], (TriggerEvent{"Zone", part, true}));
    // Compared with a tolerance, because the position is a sum of many small float steps.
    EXPECT_NEAR(zoneHeard[0].otherX, -0.95f, 1e-3f);
    EXPECT_EQ(zoneHeard[1], (TriggerEvent{"Zone", part, false}));
    // Here the position is 1.05 rather than 0.95: an overlap is known to have ended only after the
    // first step in which the boxes are apart.
    EXPECT_NEAR(zoneHeard[1].otherX, 1.05f, 1e-3f);
}

// Each case has exactly one trigger. With none nothing would report, and a solid dynamic mover
// would be stopped by a solid zone instead of passing through.
INSTANTIATE_TEST_SUITE_P(
    Movers, Crossings,
    ::testing::Values(Crossing{"KinematicIntoStaticTrigger", Body::Kinematic, false, Body::Static, true, false},
                      Crossing{"KinematicTriggerOverBodilessSolid", Body::Kinematic, true, Body::None, false, false},
                      Crossing{"KinematicTriggerOverKinematic", Body::Kinematic, true, Body::Kinematic, false, false},
                      Crossing{"DynamicThroughBodilessTrigger", Body::Dynamic, false, Body::None, true, false},
                      Crossing{"DynamicTriggerOverStaticSolid", Body::Dynamic, true, Body::Static, false, false},
                      Crossing{"ChildColliderOfKinematicBody", Body::Kinematic, true, Body::None, false, true},
                      Crossing{"ChildColliderOfDynamicBody", Body::Dynamic, true, Body::Static, false, true}),
    [](const auto& param) { return std::string(param.param.name); });

// Things that scripts move by setting positions, including onto a body that has rested long
// enough for Box2D to have put it to sleep.
struct Teleport {
    const char* name;
    Body moved;
    bool movedTrigger;
    Body resting;
    bool restingTrigger;
};

void PrintTo(const Teleport& t, std::ostream* os) { *os << t.name; }

class Teleports : public Triggers, public ::testing::WithParamInterface<Teleport> {};

// The 100 steps at the start let the resting body fall asleep while the two are 10 apart. The move
// to (0.4, 0.3) then makes the 1 m boxes overlap by 0.6 x 0.7, and the way back ends it.
TEST_P(Teleports, ScriptMovesReportAtTheNextStep) {
    const Teleport& t = GetParam();
    build(sceneOf({boxObject("Resting", 0, 0, t.resting, t.restingTrigger),
                   boxObject("Moved", 10, 0, t.moved, t.movedTrigger)}));
    step(100);
    moveTo("Moved", 0.4f, 0.3f);
    EXPECT_TRUE(triggerEvents().empty()) << "nothing before the step";
    step();
    EXPECT_EQ(countEvents("Resting", "Moved", true), 1);
    EXPECT_EQ(countEvents("Moved", "Resting", true), 1);
    step(5);
    // The whole log is counted, not one direction, so any extra event from the five further steps
    // would show, whichever side heard it.
    EXPECT_EQ(triggerEvents().size(), 2u) << "a standing overlap reports once";
    moveTo("Moved", 10, 0);
    step();
    EXPECT_EQ(countEvents("Resting", "Moved", false), 1);
    EXPECT_EQ(countEvents("Moved", "Resting", false), 1);
}

// At least one side of each pair is dynamic or kinematic, as reporting requires. In two of the
// cases the moved object is static or has no body, so the resting one supplies it.
INSTANTIATE_TEST_SUITE_P(
    Moves, Teleports,
    ::testing::Values(Teleport{"KinematicIntoStaticTrigger", Body::Kinematic, false, Body::Static, true},
                      Teleport{"KinematicIntoBodilessTrigger", Body::Kinematic, false, Body::None, true},
                      Teleport{"BodilessTriggerOntoRestingDynamic", Body::None, true, Body::Dynamic, false},
                      Teleport{"StaticTriggerOntoRestingKinematic", Body::Static, true, Body::Kinematic, false},
                      Teleport{"DynamicTriggerOntoBodilessSolid", Body::Dynamic, true, Body::None, false}),
    [](const auto& param) { return std::string(param.param.name); });

// A spray hitbox: a trigger on a child of the player, switched on and off over a creature.
class Hitbox : public Triggers {
protected:
    // Spray starts disabled in reach of Creature: centred on x = 1 and 1 wide, it covers 0.5 to
    // 1.5, and Creature is centred on 1.5. Player has no log, so only Spray and Creature add
    // events. The steps at the end let the scene run with the collider off before a test begins.
    Hitbox() {
        build(R"({"objects": [
          {"name": "Player", "components": [{"type": "Rigidbody2D", "gravityScale": 0},
             {"type": "BoxCollider2D"}],
           "children": [{"name": "Spray", "position": [1, 0, 0], "components": [
             {"type": "BoxCollider2D", "isTrigger": true, "enabled": false, "size": [1, 1]},
             {"type": "TriggerLog"}]}]},
          {"name": "Creature", "position": [1.5, 0, 0], "components": [
             {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D"},
             {"type": "TriggerLog"}]}]})");
        spray = object("Player/Spray").getComponent<vk::BoxCollider2D>();
        step(3);
    }
    // Both counters read Creature's side of the log and add up since it was last cleared, so a
    // second touch gives 2, not 1.
    int hits() const { return countEvents("Creature", "Spray", true); }
    int leaves() const { return countEvents("Creature", "Spray", false); }

    // Points at a component owned by the scene's object; switching the collider off leaves the
    // pointer usable.
    vk::BoxCollider2D* spray = nullptr;
};

TEST_F(Hitbox, EachSwitchOnTouchesTheCreatureInReachOnce) {
    EXPECT_EQ(hits(), 0);
    spray->setEnabled(true);
    EXPECT_EQ(hits(), 0) << "not inside setEnabled";
    step();
    EXPECT_EQ(hits(), 1);
    EXPECT_EQ(countEvents("Spray", "Creature", true), 1);
    step(10);
    EXPECT_EQ(hits(), 1);

    spray->setEnabled(false);
    EXPECT_EQ(leaves(), 0) << "not inside setEnabled";
    step();
    EXPECT_EQ(leaves(), 1);
    EXPECT_EQ(countEvents("Spray", "Creature", false), 1) << "the disabled collider's own object still hears";

    spray->setEnabled(true);
    step();
    EXPECT_EQ(hits(), 2);
}

// After both switches the collider is enabled and in the same place as before, yet the step must
// report a full leave and enter to both sides: four events.
TEST_F(Hitbox, OffAndOnBetweenTwoStepsLeavesAndEntersAgain) {
    spray->setEnabled(true);
    step();
    // Drops the first enter so that the indices below count from the step under test.
    triggerEvents().clear();
    spray->setEnabled(false);
    spray->setEnabled(true);
    step();
    // Leaves come before enters, so the creature ends the step knowing the spray is on it.
    const auto& e = triggerEvents();
    ASSERT_EQ(e.size(), 4u);
    // Only the order of leaves before enters is fixed. Which of the two objects hears first is
    // left open, hence the unordered match within each half.
    EXPECT_THAT((std::vector<TriggerEvent>{e[0], e[1]}),
                ::testing::UnorderedElementsAre(TriggerEvent{"Spray", "Creature", false},
                                                TriggerEvent{"Creature", "Spray", false}));
    EXPECT_THAT((std::vector<TriggerEvent>{e[2], e[3]}),
                ::testing::UnorderedElementsAre(TriggerEvent{"Spray", "Creature", true},
                                                TriggerEvent{"Creature", "Spray", true}));
}

TEST_F(Hitbox, FlippingThePlayerMovesTheHitboxWithoutSpuriousEvents) {
    spray->setEnabled(true);
    step();
    // Turning about y mirrors the child's offset from 1 to -1, so the spray covers -1.5 to -0.5,
    // away from Creature at 1.5.
    object("Player").transform().localEulerAngles.y = 180;  // face left: the spray is now at x = -1
    step();
    EXPECT_EQ(leaves(), 1);
    object("Player").transform().localEulerAngles.y = 0;
    step();
    EXPECT_EQ(hits(), 2);
    triggerEvents().clear();
    // At scale 1.1 the spray is centred on 1.1 and covers 0.55 to 1.65, still over Creature.
    // Replacing the shape must not look like a leave followed by an enter.
    object("Player").transform().localScale = {1.1f, 1, 1};  // a rebuilt shape that still overlaps
    step(3);
    EXPECT_TRUE(triggerEvents().empty());
}

TEST_F(Triggers, DeactivatingAnObjectSendsTheOtherSideALeaveAtTheNextStep) {
    build(sceneOf({boxObject("Zone", 0, 0, Body::None, true), boxObject("Player", 0.2f, 0, Body::Dynamic, false)}));
    step();
    vk::GameObject& player = object("Player");
    triggerEvents().clear();
    player.setActive(false);
    EXPECT_TRUE(triggerEvents().empty());
    // Player's box covers x from -0.3 to 0.7 and Zone's ends at 0.5, so at 0.6 only Player could
    // be found.
    EXPECT_EQ(vk::Physics2D::overlapPoint({0.6f, 0}), nullptr) << "its collider left the world at once";
    step();
    // The list is compared whole: Player gets no leave of its own while inactive, unlike an object
    // whose collider alone is disabled, which still hears one.
    EXPECT_EQ(triggerEvents(), (std::vector<TriggerEvent>{{"Zone", "Player", false}}));
    player.setActive(true);
    step();
    EXPECT_EQ(countEvents("Zone", "Player", true), 1);
    EXPECT_EQ(countEvents("Player", "Zone", true), 1);
}

TEST_F(Triggers, DestroyingAnOverlappingObjectEndsItsPairsQuietly) {
    build(sceneOf({boxObject("Zone", 0, 0, Body::None, true), boxObject("Bug", 0.2f, 0, Body::Kinematic, false)}));
    step();
    vk::destroy(&object("Bug"));
    step(3);
    EXPECT_EQ(countEvents("Zone", "Bug", false), 0) << "a destroyed collider cannot be named";
    // Only Bug is built here, and Zone from the first build is still there to meet it. The
    // expected 2 is one enter for the destroyed Bug and one for its successor of the same name.
    build(sceneOf({boxObject("Bug", 0.2f, 0, Body::Kinematic, false)}));
    step();
    EXPECT_EQ(countEvents("Zone", "Bug", true), 2);
}

TEST_F(Triggers, HandlersMaySwitchCollidersOffWhileTheStepsEventsAreDelivered) {
    nlohmann::json door = boxObject("Door", 0, 0, Body::None, true);
    door["components"].push_back({{"type", "OneShotZone"}});
    // Player and Cat wait clear of the door and of each other. Both are solid, so their own
    // overlap at the door later adds no events.
    build(sceneOf({door, boxObject("Player", 10, 0, Body::Kinematic, false),
                   boxObject("Cat", 10, 5, Body::Kinematic, false)}));
    step();
    moveTo("Player", 0.2f, 0);
    moveTo("Cat", -0.2f, 0);
    // Both visitors enter in this one step. Whichever handler call comes first switches the door's
    // collider off, and the other enter must still be delivered.
    step();
    EXPECT_EQ(countEvents("Door", "Player", true), 1);
    EXPECT_EQ(countEvents("Door", "Cat", true), 1) << "the step's events were found before the first handler ran";
    step();
    EXPECT_EQ(countEvents("Player", "Door", false), 1);
    EXPECT_EQ(countEvents("Cat", "Door", false), 1);
    // Nothing switches the door back on, so Player's second visit finds a disabled collider and
    // the count of enters stays at 1.
    moveTo("Player", 10, 0);
    step();
    moveTo("Player", 0.2f, 0);
    step(2);
    EXPECT_EQ(countEvents("Door", "Player", true), 1) << "fires once per visit";
}

TEST_F(Triggers, IgnoredLayersPassSolidsThroughButTriggersStillReport) {
    physics.setGravity({0, -9.81f});
    // The ground is 20 wide and 1 high, so its top is at y = 0.5 and a 1 m box rests on it with
    // its centre at 1.0, the height checked below.
    nlohmann::json ground = boxObject("Ground", 0, 0, Body::None, false, 20, 1);
    ground["layer"] = "Ground";
    nlohmann::json zone = boxObject("Zone", 3, 2, Body::None, true, 1, 6);
    zone["layer"] = "Ground";
    nlohmann::json faller = boxObject("Faller", 0, 2, Body::Dynamic, false);
    faller["layer"] = "Creature";
    // Index 0 is the rigidbody, which comes first in the object's component list. This test needs
    // it to fall.
    faller["components"][0]["gravityScale"] = 1;
    nlohmann::json walker = boxObject("Walker", 8, 2, Body::Kinematic, false);
    walker["layer"] = "Creature";
    build(sceneOf({ground, zone, faller, walker}));
    int g = vk::Layers::index("Ground"), c = vk::Layers::index("Creature");

    step(50);
    EXPECT_NEAR(object("Faller").transform().position().y, 1.0f, 0.05f) << "lands while the layers collide";
    vk::Physics2D::ignoreLayerCollision(g, c);
    // Asked with the layers swapped, because ignoring a pair must hold in both orders.
    EXPECT_TRUE(vk::Physics2D::getIgnoreLayerCollision(c, g));
    // Walker enters only now, with its layer and the zone's already ignoring each other, so the
    // enter counted below shows that triggers do not follow that setting.
    moveTo("Walker", 3, 2);
    // Fifty steps are one second at 0.02 s each, a free fall of about 4.9 from y = 1, which ends
    // near -3.9 and clears the limit of -3.
    step(50);
    EXPECT_LT(object("Faller").transform().position().y, -3.0f) << "falls through once they do not";
    EXPECT_EQ(countEvents("Zone", "Walker", true), 1);
    vk::Physics2D::resetCollisionMatrix();
    EXPECT_FALSE(vk::Physics2D::getIgnoreLayerCollision(c, g));
}

}  // namespace
