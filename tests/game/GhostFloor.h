#pragma once
// The ghost's floors and the small props of the corridor as a player meets them: the real
// corridor dressed by one deviant id, the shared sound player in place, the player placed by
// hand; objects looked up by their scene paths whether active or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "DeviantFloor.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "game/audio/SoundsController.h"
#include "game/run/DeathCount.h"
#include "game/run/Menu_Restart.h"

namespace vktest {

class GhostFloor : public DeviantFloor {
protected:
    /// The first frames of a scene just loaded.
    void settle() {
        frames(3);
    }
    /// Stands the player still at x on the floor, without letting a frame pass.
    void standAt(float x) {
        body().setVelocity({0, 0});
        placePlayer(x);
    }
    template <class T>
    T& at(std::string_view path) {
        vk::GameObject* o = objectAt(path);
        EXPECT_NE(o, nullptr) << path;
        return *o->getComponent<T>();
    }
    static int saves() { return logged("save"); }
};

}  // namespace vktest
