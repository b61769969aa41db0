// Reduce flashing: every full-screen flash (the ghost's, the ghost room's, the exit's, the secret's)
// rises and falls softly and never passes a quarter of its own strength; a flickering lamp stays
// on and off at least half a second; the blinking ghost of id 29 fades through its alphas.
#include <algorithm>
#include <vector>

#include "GhostFloor.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/achievements/Secrets_Unlock.h"
#include "game/darkcorridor/DTB_lightControl.h"
#include "game/options/GameOptions.h"
#include "game/props/FlashLimiter.h"
#include "game/props/ScreenFlash.h"
#include "game/run/Exitdoor.h"

namespace {

// Drives flashes, lamps and a fading ghost frame by frame with the reduced mode on, and judges
// them by sampling alphas and active states after each frame. The constructor switches the option
// on before a scene is entered, and the tests apply it again after each resetStatics, so a later
// floor doesn't depend on what the reset leaves. Each flash is started first and then handed to
// watch, which runs the frames itself.
class ReduceFlashing : public vktest::GhostFloor {
protected:
    ReduceFlashing() { GameOptions::applyCommandLine("reduce-flashing=on"); }
    /// The highest alpha an overlay takes over `frames` frames, and how many distinct ones it passed.
    struct Peak {
        float alpha = 0;
        int steps = 0;
    };
    // Samples after each frame, so the alpha before the first one serves only as the baseline for
    // steps. A step is a change from the previous frame, so returning to an earlier value counts
    // again: 0, 0.1, 0.2, 0.1, 0 gives 4 steps and a peak of 0.2.
    Peak watch(const vk::Image& overlay, int n) {
        Peak p;
        float last = overlay.color.a;
        for (int i = 0; i < n; ++i) {
            frames(1);
            p.alpha = std::max(p.alpha, overlay.color.a);
            p.steps += overlay.color.a != last;
            last = overlay.color.a;
        }
        return p;
    }
};

TEST_F(ReduceFlashing, EveryFullScreenFlashStaysUnderAQuarterAndFadesInAndOut) {
    struct Case {
        int id;
        const char* flashing;
    };
    for (Case c : {Case{28, "Deviants/a28/Deviant28/gui"}, Case{39, "Deviants/a39/Deviant39/GuiRoomZone"}}) {
        SCOPED_TRACE("id " + std::to_string(c.id));
        enter(c.id);
        vk::GameObject* o = vk::GameObject::find(c.flashing);
        ASSERT_TRUE(o);
        auto* flash = o->getComponent<ScreenFlash>();
        ASSERT_TRUE(flash && flash->img);
        // Read before the flash starts: it is both the level the peak must exceed and the exact
        // value the overlay must come back to.
        const float rest = flash->img->color.a;
        flash->FlashScreen();
        // Covers the flash's own duration at 60 frames a second plus ten frames to settle; a time
        // of 0.5 gives 40 frames. Stopping earlier could catch the overlay before it is back at
        // rest.
        Peak p = watch(*flash->img, static_cast<int>(flash->time * 60) + 10);
        EXPECT_LE(p.alpha, flash->flashColor.a * FlashLimiter::kReducedShare + 1e-4f);
        EXPECT_GT(p.alpha, rest) << "the flash still shows";
        EXPECT_GE(p.steps, 6) << "a soft rise and fall, not a cut";
        EXPECT_EQ(flash->img->color.a, rest);
        game::resetStatics();
        GameOptions::applyCommandLine("reduce-flashing=on");
    }

    enter(0);
    auto* unlock = component<vk::Image>("Overlays/SecretFlash");
    ASSERT_TRUE(unlock);
    Secrets_Unlock::SecretsUnlock();
    Peak p = watch(*unlock, 60);
    EXPECT_LE(p.alpha, Secrets_Unlock::kFlashAlpha * FlashLimiter::kReducedShare + 1e-4f);
    EXPECT_GT(p.alpha, 0.1f);
    EXPECT_GE(p.steps, 10);
}

TEST_F(ReduceFlashing, TheExitFlashRisesToAQuarter) {
    onFloor(1, 0);
    start("Scene0");
    frames(2);
    standAt(xOf("FloorLabels/Floor1/Exitdoor"));
    auto* door = component<Exitdoor>("FloorLabels/Floor1/Exitdoor");
    ASSERT_TRUE(door && door->img);
    pressE();
    Peak p = watch(*door->img, 60);
    // Checked from both sides, unlike the upper limits above: a flash that stopped short of the
    // reduced strength would fail too.
    EXPECT_NEAR(p.alpha, door->flashColor.a * FlashLimiter::kReducedShare, 1e-4f);
    EXPECT_GE(p.steps, 5);
}

TEST_F(ReduceFlashing, LampsStayOnAndOffHalfASecondAndTheGhostFades) {
    onFloor(5, 17);
    start("Scene5");
    std::vector<vk::GameObject*> lights;
    for (int k = 0; k < 9; ++k)
        if (vk::GameObject* o = vk::GameObject::find("Deviants/a17/Deviant17/Lamps/Flicker" + std::to_string(k)))
            if (auto* lamp = o->getComponent<DTB_lightControl>(); lamp && lamp->Light) lights.push_back(lamp->Light.get());
    // Names without an object or a lamp are skipped by the loop, so this keeps the timing checks
    // from passing on an empty or nearly empty list.
    ASSERT_GE(lights.size(), 5u);
    std::vector<bool> was;
    std::vector<int> since(lights.size(), 0), changes(lights.size(), 0);
    for (vk::GameObject* l : lights) was.push_back(l->activeSelf());
    int shortest = 1000;
    for (int f = 0; f < 60 * 8; ++f) {
        frames(1);
        for (std::size_t i = 0; i < lights.size(); ++i) {
            ++since[i];
            if (lights[i]->activeSelf() == was[i]) continue;
            was[i] = !was[i];
            // A lamp's first change is counted but not timed, because its state began before the
            // sampling did. With changes at frames 12 and 47, only the second gives an interval,
            // 35 frames.
            if (changes[i]++ > 0) shortest = std::min(shortest, since[i]);
            since[i] = 0;
        }
    }
    EXPECT_GE(shortest, 30) << "a lamp changed within half a second of its last change";
    // Without this, lamps that never change would pass, since shortest would keep its starting
    // 1000.
    EXPECT_GT(*std::max_element(changes.begin(), changes.end()), 4) << "the lamps still flicker";

    game::resetStatics();
    GameOptions::applyCommandLine("reduce-flashing=on");
    enter(29);
    auto* ghost = component<vk::SpriteRenderer>("Deviants/a29/Deviant29/Ghost2");
    ASSERT_TRUE(ghost);
    standAt(xOf("Deviants/a29/Deviant29/GuiZone"));  // shows the second zone
    frames(3);
    standAt(xOf("Deviants/a29/Deviant29/GuiZone1"));
    frames(2);
    ASSERT_TRUE(ghost->gameObject().activeInHierarchy());
    std::vector<float> alphas;
    for (int f = 0; f < 60 * 6; ++f) {
        frames(1);
        // Keeps just the partly transparent frames. A ghost that jumps between alpha 0 and 1 adds
        // none, however often it blinks.
        if (ghost->gameObject().activeInHierarchy() && ghost->color.a > 0.01f && ghost->color.a < 0.99f)
            alphas.push_back(ghost->color.a);
    }
    EXPECT_GE(alphas.size(), 20u) << "the ghost cut in or out instead of fading";
}

}  // namespace
