#pragma once
// The ghost's floors and the small props of the corridor as a player meets them: the real
// corridor dressed by one deviant id, the shared sound player in place, the player placed by
// hand; objects looked up by their scene paths whether active or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "RunTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "game/audio/SoundsController.h"
#include "game/run/DeathCount.h"
#include "game/run/Menu_Restart.h"

namespace vktest {

class GhostFloor : public CorridorFixture {
protected:
    GhostFloor() {
        DeathCount::resetStatics();
        GlobalVar::GuiRoom = true;
        GlobalVar::enterMode = 0;
        Menu_Restart::gameover = false;
    }
    /// Floor 5 with deviant `r`, loaded as the stairs would load it, its first frames run.
    void enter(int r) {
        onFloor(5, r);
        start("Scene0");
        settle();
    }
    /// The first frames of a scene just loaded.
    void settle() {
        frames(3);
    }
    /// Stands the player still at x on the floor.
    void standAt(float x) {
        body().setVelocity({0, 0});
        placePlayer(x);
    }
    bool shown(std::string_view path) {
        vk::GameObject* o = objectAt(path);
        EXPECT_NE(o, nullptr) << path;
        return o && o->activeInHierarchy();
    }
    template <class T>
    T& at(std::string_view path) {
        vk::GameObject* o = objectAt(path);
        EXPECT_NE(o, nullptr) << path;
        return *o->getComponent<T>();
    }
    static bool sounding(const vk::AudioSource* source, std::string_view clip) {
        for (const auto& v : vk::AudioSystem::find()->voices())
            if (v.source == source && v.clip.name() == clip) return true;
        return false;
    }
    static bool sharedSounds(std::string_view clip) { return sounding(SoundsController::audioSrc.get(), clip); }
    static int saves() { return static_cast<int>(std::count(vk::Log::lines().begin(), vk::Log::lines().end(), "save")); }
};

}  // namespace vktest
