// Bodies: how each kind moves, walking on the ground by velocity, script moves of falling and
// resting bodies, and a body's mass whatever the size of its colliders.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using vk::Vec2;
using vktest::Body;
using vktest::boxObject;
using vktest::sceneOf;

namespace {

/// Sets the horizontal velocity every physics step and keeps the vertical one, as a walking
/// character does.
class Walker : public vk::Behaviour {
public:
    float speed = 0;
    void Start() override { body = gameObject().getComponent<vk::Rigidbody2D>(); }
    void FixedUpdate() override { body->setVelocity({speed, body->velocity().y}); }

    vk::Rigidbody2D* body = nullptr;
};

const bool walkerRegistered = vk::registerComponent<Walker>("Walker");

class Bodies : public vktest::PhysicsFixture {
protected:
    vk::Rigidbody2D& bodyOf(const std::string& name) { return *object(name).getComponent<vk::Rigidbody2D>(); }
    Vec2 positionOf(const std::string& name) { return object(name).transform().position().xy(); }
};

TEST_F(Bodies, EachKindMovesAsItShould) {
    constexpr float kFall = 0.5f * 9.81f;  // ½ g t² after one second
    struct Case {
        const char* what;
        Body body;
        float gravityScale;
        bool simulated;
        Vec2 moved;  ///< after one second, starting at rest apart from 1 m/s to the right
    };
    const Case cases[] = {
        {"dynamic falls and keeps its speed", Body::Dynamic, 1, true, {1, -kFall}},
        {"gravity scale", Body::Dynamic, 2, true, {1, -2 * kFall}},
        {"dynamic without gravity", Body::Dynamic, 0, true, {1, 0}},
        {"kinematic ignores gravity", Body::Kinematic, 1, true, {1, 0}},
        {"static stays", Body::Static, 1, true, {0, 0}},
        {"not simulated stays", Body::Dynamic, 1, false, {0, 0}},
    };
    std::vector<nlohmann::json> objects;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        nlohmann::json o = boxObject("B" + std::to_string(i), 10.0f * static_cast<float>(i), 0, cases[i].body, false);
        o["components"][0]["gravityScale"] = cases[i].gravityScale;
        o["components"][0]["simulated"] = cases[i].simulated;
        objects.push_back(o);
    }
    build(sceneOf(objects));
    for (std::size_t i = 0; i < std::size(cases); ++i) bodyOf("B" + std::to_string(i)).setVelocity({1, 0});
    step(50);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        std::string name = "B" + std::to_string(i);
        Vec2 moved = positionOf(name) - Vec2{10.0f * static_cast<float>(i), 0};
        EXPECT_NEAR(moved.x, cases[i].moved.x, 1e-3f);
        // Box2D integrates semi-implicitly: a fall comes out about 2% longer than ½ g t².
        EXPECT_NEAR(moved.y, cases[i].moved.y * 1.01f, std::abs(cases[i].moved.y) * 0.02f + 1e-3f);
        EXPECT_NEAR(bodyOf(name).velocity().x, cases[i].body == Body::Static ? 0 : 1, 1e-4f);
    }
}

struct Walk {
    const char* name;
    float speed;
    Body ground;
};

void PrintTo(const Walk& w, std::ostream* os) { *os << w.name; }

class Walking : public Bodies, public ::testing::WithParamInterface<Walk> {};

TEST_P(Walking, AFrictionlessUprightBodyWalksByVelocityAlongTheGround) {
    nlohmann::json ground = boxObject("Ground", 0, 0, GetParam().ground, false, 60, 1);
    nlohmann::json player = {{"name", "Player"}, {"position", {0, 1.6f, 0}}};
    player["components"] = nlohmann::json::array({
        {{"type", "Rigidbody2D"}, {"fixedRotation", true}},
        {{"type", "BoxCollider2D"}, {"size", {0.8f, 2}}, {"friction", 0}},
        {{"type", "Walker"}},
    });
    build(sceneOf({ground, player}));
    step(25);  // settle on the ground
    Vec2 start = positionOf("Player");
    ASSERT_NEAR(start.y, 1.5f, 0.03f) << "resting on the ground's top at y = 0.5";
    object("Player").getComponent<Walker>()->speed = GetParam().speed;
    float lowest = start.y, highest = start.y;
    for (int i = 0; i < 100; ++i) {
        step();
        lowest = std::min(lowest, positionOf("Player").y);
        highest = std::max(highest, positionOf("Player").y);
    }
    EXPECT_NEAR(positionOf("Player").x - start.x, GetParam().speed * 2.0f, 0.03f) << "velocity × time";
    EXPECT_NEAR(lowest, start.y, 0.01f);
    EXPECT_NEAR(highest, start.y, 0.01f);
    EXPECT_FLOAT_EQ(object("Player").transform().eulerAngles().z, 0);
}

INSTANTIATE_TEST_SUITE_P(Speeds, Walking,
                         ::testing::Values(Walk{"WalkRight", 2.0f, Body::None}, Walk{"RunLeft", -6.0f, Body::None},
                                           Walk{"OnAStaticBody", 3.5f, Body::Static}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Bodies, ScriptMovesTeleportBodiesThatGoOnFromThere) {
    nlohmann::json ground = boxObject("Ground", 0, 0, Body::None, false, 10, 1);
    nlohmann::json faller = boxObject("Faller", 20, 0, Body::Dynamic, false);
    faller["components"][0]["gravityScale"] = 1;
    nlohmann::json rester = boxObject("Rester", 0, 1.1f, Body::Dynamic, false);
    rester["components"][0]["gravityScale"] = 1;
    build(sceneOf({ground, faller, rester}));
    step(100);  // the rester has lain on the ground long enough to fall asleep, were sleep allowed
    float speed = bodyOf("Faller").velocity().y;
    ASSERT_LT(speed, -15.0f);
    moveTo("Faller", 25, 20);
    moveTo("Rester", 0, 20);
    step();
    EXPECT_NEAR(positionOf("Faller").x, 25, 1e-4f);
    EXPECT_NEAR(positionOf("Faller").y, 20 + (speed - 9.81f * 0.02f) * 0.02f, 1e-3f) << "keeps its speed";
    step(24);
    EXPECT_NEAR(positionOf("Rester").y, 20 - 0.5f * 9.81f * 0.25f, 0.1f) << "falls from where it was put";
}

TEST_F(Bodies, ABodyWeighsItsMassWhateverTheSizeOfItsColliders) {
    // A small heavy box runs into a large light one; with no bounce they go on together at the
    // speed that keeps the momentum: 10 kg × 2 m/s / 11 kg.
    nlohmann::json heavy = boxObject("Heavy", 0, 0, Body::Dynamic, false, 0.5f, 0.5f);
    heavy["components"][0]["mass"] = 10;
    heavy["components"][1]["friction"] = 0;
    nlohmann::json light = boxObject("Light", 3, 0, Body::Dynamic, false, 2, 2);
    light["components"][0]["mass"] = 1;
    light["components"][1]["friction"] = 0;
    build(sceneOf({heavy, light}));
    bodyOf("Heavy").setVelocity({2, 0});
    step(100);
    EXPECT_NEAR(bodyOf("Heavy").velocity().x, 20.0f / 11.0f, 0.02f);
    EXPECT_NEAR(bodyOf("Light").velocity().x, 20.0f / 11.0f, 0.02f);
}

}  // namespace
