#pragma once
// The gnathosaur's floor (deviant id 19) as a player meets it: the real corridor with the
// creature crouched in the right half and the can of insecticide before it. The player is walked
// with the keyboard or placed by hand; the creature's parts are looked up by their scene paths.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/audio/SoundsController.h"
#include "game/deviants/hostile/gnathosuarBehavior.h"
#include "game/player/PlayerAttack.h"
#include "game/player/PlayerController.h"
#include "game/run/GlobalVar.h"
#include "RunTestSupport.h"

namespace vktest {

class GnathosaurFloor : public CorridorFixture {
protected:
    static constexpr const char* kCreature = "Deviants/a19/Deviant19/gnathosaur";
    static constexpr const char* kCan = "Deviants/a19/Deviant19/Insecticide";

    /// Floor 5 with deviant 19, loaded as the stairs would load it; built, not yet started.
    void load(bool carrying = false) {
        GlobalVar::level = 5;
        GlobalVar::r = 19;
        GlobalVar::Deviants[4] = 19;
        GlobalVar::possessInsecticide = carrying;
        start("Scene0");
    }
    /// Loads the floor and runs its first frames, with the shared sound player in place.
    void enter(bool carrying = false) {
        load(carrying);
        frames(3);
    }

    gnathosuarBehavior& creature() { return *component<gnathosuarBehavior>(kCreature); }
    vk::Animator& creatureAnim() { return *component<vk::Animator>(kCreature); }
    float creatureX() { return creature().transform().position().x; }
    vk::Animator& playerAnim() { return *player().gameObject().getComponent<vk::Animator>(); }
    PlayerAttack& spray() { return *component<PlayerAttack>("player/PlayerAttack"); }

    /// Puts the player at (x, y), standing still.
    void place(float x, float y = 0) {
        body().setVelocity({0, 0});
        player().transform().setPosition({x, y, 0});
    }
    /// The player floats where it is put: no gravity, so a placement is exact.
    void hover(float x, float y) {
        body().gravityScale = 0;
        place(x, y);
    }
    void tap(std::string_view control) {
        input().press(control);
        frames(1);
        input().release(control);
    }

    bool creatureSounds(std::string_view clip) {
        return sounding(creature().gameObject().getComponent<vk::AudioSource>(), clip);
    }
    static bool sharedSounds(std::string_view clip) { return sounding(SoundsController::audioSrc.get(), clip); }
};

}  // namespace vktest
