#pragma once
// Shared by the corridor's behaviour tests: the real game on the real scenes, with the player
// placed or walked as a player would, and the scene's objects looked up whether active or not.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/player/PlayerController.h"
#include "game/run/GlobalVar.h"
#include "support/GameFixture.h"

namespace vktest {

/// The object at a '/'-separated path from a root, active or not (GameObject::find sees only
/// active objects, and the point here is often to see the inactive ones).
inline vk::GameObject* objectAt(std::string_view path) {
    std::size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (vk::GameObject* root : vk::World::current().roots()) {
        if (root->name != head) continue;
        if (slash == std::string_view::npos) return root;
        if (vk::Transform* t = root->transform().find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

class CorridorFixture : public GameFixture {
protected:
    using GameFixture::GameFixture;
    /// Sets the run state as `--floor N --deviant D` does, before the scene loads.
    static void onFloor(int level, int r) {
        GlobalVar::level = level;
        GlobalVar::r = r;
        GlobalVar::Deviants[static_cast<std::size_t>(level - 1)] = r;
    }

    PlayerController& player() {
        EXPECT_TRUE(PlayerController::instance);
        return *PlayerController::instance;
    }
    vk::Rigidbody2D& body() { return *player().gameObject().getComponent<vk::Rigidbody2D>(); }
    float playerX() { return player().transform().position().x; }

    /// The scene object's world x; fails the test when the scene lacks it.
    float xOf(std::string_view path) {
        vk::GameObject* o = objectAt(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->transform().position().x : 0.0f;
    }

    /// A component of the object at a path, active or not; fails the test when there is none.
    template <class T>
    T* component(std::string_view path) {
        vk::GameObject* o = objectAt(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->getComponent<T>() : nullptr;
    }
    /// Whether the object at a path is active in the hierarchy; fails the test when there is none.
    bool active(std::string_view path) {
        vk::GameObject* o = objectAt(path);
        EXPECT_NE(o, nullptr) << path;
        return o && o->activeInHierarchy();
    }

    /// Whether `source` is sounding the clip of that resource name now.
    static bool sounding(const vk::AudioSource* source, std::string_view clip) {
        for (const auto& v : vk::AudioSystem::find()->voices())
            if (v.source == source && v.clip.name() == clip) return true;
        return false;
    }

    /// Puts the player at x on the floor, as a script teleport.
    void placePlayer(float x) {
        vk::Vec3 at = player().transform().position();
        player().transform().setPosition({x, at.y, at.z});
    }
};

}  // namespace vktest
