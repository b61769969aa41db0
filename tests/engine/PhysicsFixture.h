#pragma once
// Shared set-up for the physics tests: an engine with a physics world, one fixed step per
// frame, and a behaviour that writes down every trigger event it hears.
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/EngineFixture.h"

namespace vktest {

/// One trigger event as a behaviour heard it.
struct TriggerEvent {
    std::string receiver, other;
    bool enter = false;
    float otherX = 0;  ///< where the other object stood when the event arrived
    bool operator==(const TriggerEvent& o) const {
        return receiver == o.receiver && other == o.other && enter == o.enter;
    }
};

inline void PrintTo(const TriggerEvent& e, std::ostream* os) {
    *os << e.receiver << (e.enter ? " heard enter of " : " heard leave of ") << e.other << " at x " << e.otherX;
}

inline std::vector<TriggerEvent>& triggerEvents() {
    static std::vector<TriggerEvent> events;
    return events;
}

/// Counts the events heard by `receiver` from `other` of one kind.
inline int countEvents(const std::string& receiver, const std::string& other, bool enter) {
    int n = 0;
    for (const auto& e : triggerEvents()) n += e.receiver == receiver && e.other == other && e.enter == enter;
    return n;
}

class TriggerLog : public vk::Behaviour {
public:
    void OnTriggerEnter2D(vk::Collider2D& other) override { record(other, true); }
    void OnTriggerExit2D(vk::Collider2D& other) override { record(other, false); }

private:
    void record(vk::Collider2D& other, bool enter) {
        triggerEvents().push_back(
            {gameObject().name, other.gameObject().name, enter, other.transform().position().x});
    }
};

/// How an object takes part in physics: the type of its Rigidbody2D, or no rigidbody at all.
enum class Body { Dynamic, Kinematic, Static, None };

inline const char* bodyName(Body b) {
    switch (b) {
        case Body::Dynamic: return "Dynamic";
        case Body::Kinematic: return "Kinematic";
        case Body::Static: return "Static";
        case Body::None: break;
    }
    return "None";
}

/// A scene object with a box collider, a rigidbody of the given kind (without gravity) and a
/// TriggerLog.
inline nlohmann::json boxObject(const std::string& name, float x, float y, Body body, bool trigger,
                                float width = 1, float height = 1) {
    nlohmann::json components = nlohmann::json::array();
    if (body != Body::None)
        components.push_back({{"type", "Rigidbody2D"}, {"bodyType", bodyName(body)}, {"gravityScale", 0}});
    components.push_back({{"type", "BoxCollider2D"}, {"isTrigger", trigger}, {"size", {width, height}}});
    components.push_back({{"type", "TriggerLog"}});
    return {{"name", name}, {"position", {x, y, 0}}, {"components", components}};
}

/// A scene of these objects. (A vector, because a braced single json value would not be a list.)
inline std::string sceneOf(const std::vector<nlohmann::json>& objects) {
    nlohmann::json scene;
    scene["objects"] = objects;
    return scene.dump();
}

inline const bool kTriggerLogRegistered = vk::registerComponent<TriggerLog>("TriggerLog");

class PhysicsFixture : public EngineFixture {
protected:
    PhysicsFixture() : physics(engine.add<vk::PhysicsSystem>()) { triggerEvents().clear(); }

    /// One frame of exactly one fixed step.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) engine.frame(vk::Time::kFixedStep);
    }
    static vk::GameObject& object(const std::string& path) {
        vk::GameObject* go = vk::GameObject::find(path);
        EXPECT_NE(go, nullptr) << "no object " << path;
        return *go;
    }
    static void moveTo(const std::string& path, float x, float y) {
        object(path).transform().setPosition({x, y, 0});
    }

    vk::PhysicsSystem& physics;
};

}  // namespace vktest
