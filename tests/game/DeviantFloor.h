#pragma once
// A deviant's floor as the player meets it: the real corridor dressed by one id, the shared
// sound player in place, and what the player hears looked up by clip name.
#include <algorithm>
#include <string_view>

#include "RunTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "game/achievements/AchievementRecorder.h"
#include "game/audio/SoundsController.h"
#include "game/deviants/girl/CryGirl.h"
#include "game/deviants/scenery/Kitty.h"
#include "game/run/DeathCount.h"

namespace vktest {

class DeviantFloor : public CorridorFixture {
protected:
    /// Floor 5 dressed by `id`, loaded and run for its first frames.
    void enter(int id) {
        onFloor(5, id);
        start("Scene0");
        frames(3);
    }

    /// Puts the player at x, standing still, and lets physics see it there.
    void standAt(float x) {
        body().setVelocity({0, 0});
        placePlayer(x);
        frames(3);
    }
    /// The frame in which E arrives, and nothing after it.
    void pressE() {
        input().press("<Keyboard>/e");
        frames(1);
        input().release("<Keyboard>/e");
    }

    static bool sharedSounds(std::string_view clip) { return sounding(SoundsController::audioSrc.get(), clip); }
    static int logged(std::string_view line) {
        return static_cast<int>(std::count(vk::Log::lines().begin(), vk::Log::lines().end(), line));
    }
    vk::Animator& playerAnim() { return *player().gameObject().getComponent<vk::Animator>(); }
    bool interactButtonShown() { return player().InteractBtn && player().InteractBtn->activeSelf(); }
};

}  // namespace vktest
