// The ghost in its forms: the pale figure that kills at a touch (28), the lamp going out and the
// ghost blinking in the dark (29), the ghost handed on from relay to relay (36), and the ghost
// behind the false exit.
#include "GhostFloor.h"
#include "game/deviants/ghost/Gui.h"
#include "game/deviants/ghost/mgui.h"

namespace {

using vktest::GhostFloor;
using vktest::objectAt;

class Ghost : public GhostFloor {
protected:
    static constexpr const char* k28 = "Deviants/a28/Deviant28/gui";
    static constexpr const char* k29 = "Deviants/a29/Deviant29/";
    static constexpr const char* k36 = "Deviants/a36/Deviant36/";
    std::string p29(const char* name) { return std::string(k29) + name; }
    std::string p36(const char* name) { return std::string(k36) + name; }
};

// The catch: a cue still playing is cut off, the ghost lunges and freezes on its last frame,
// the player dies, and the death cue follows two seconds later, though the player is dead.
TEST_F(Ghost, CatchCutsTheCueKillsAndTheDeathCueFollowsTwoSecondsLater) {
    enter(28);
    SoundsController::PlayGui2();
    frames(1);
    ASSERT_TRUE(sharedSounds("horror_piano2"));
    int savesBefore = saves();
    standAt(xOf(k28));
    frames(2);
    EXPECT_FALSE(sharedSounds("horror_piano2")) << "the cue played on through the catch";
    EXPECT_TRUE(sharedSounds("horrific_blow1"));
    EXPECT_FALSE(player().live);
    EXPECT_TRUE(DeathCount::death[2]);
    EXPECT_EQ(saves(), savesBefore + 1);

    seconds(1.8);
    EXPECT_FALSE(sharedSounds("grudge_of_dead")) << "the death cue came early";
    auto& anim = at<vk::Animator>(k28);
    EXPECT_TRUE(anim.isName(mgui::kGameOverState));
    EXPECT_EQ(anim.speed, 0.0f) << "the ghost did not freeze";
    seconds(0.3);
    EXPECT_TRUE(sharedSounds("grudge_of_dead"));

    // Touching it again catches again, but the death is recorded once.
    standAt(xOf(k28) - 3);
    frames(3);
    standAt(xOf(k28));
    frames(3);
    EXPECT_TRUE(sharedSounds("horrific_blow1"));
    EXPECT_EQ(saves(), savesBefore + 1);
}

// Id 29: the first zone puts out the lamp and shows the ghost in its own light, with the first
// sting; the second zone then lets the second ghost blink: shown 4 s, dark 1 s, shown 3 s...
TEST_F(Ghost, AppearanceZonesPutOutTheLampAndTheSecondGhostBlinks) {
    enter(29);
    EXPECT_FALSE(active(p29("Ghost1")));
    EXPECT_FALSE(active(p29("GuiZone1")));
    standAt(xOf(p29("GuiZone")));
    frames(3);
    EXPECT_TRUE(sharedSounds("horror_piano1"));
    EXPECT_FALSE(active("Lamps/Lamp5"));
    EXPECT_TRUE(active(p29("Ghost1")));
    EXPECT_TRUE(active(p29("GhostLight1")));
    EXPECT_TRUE(active(p29("GuiZone1")));
    EXPECT_FALSE(active(p29("Ghost2")));

    standAt(xOf(p29("GuiZone1")));
    frames(2);
    EXPECT_TRUE(sharedSounds("horror_piano2"));
    struct Step {
        double after;
        bool ghost;
    };
    // Times from the entry, each well inside its spell.
    const Step steps[] = {{0.5, true}, {3.5, true}, {4.5, false}, {5.5, true}, {7.5, true}, {8.5, false}, {9.5, true}};
    double now = 2.0 / 60.0;
    for (const Step& s : steps) {
        seconds(s.after - now);
        now = s.after;
        EXPECT_EQ(active(p29("Ghost2")), s.ghost) << "at " << s.after << " s";
        EXPECT_EQ(active(p29("GhostLight2")), s.ghost) << "at " << s.after << " s";
        EXPECT_EQ(active("Lamps/Lamp6"), !s.ghost) << "at " << s.after << " s";
    }
}

// Once the blinking ghost has caught the player it stays; entering its zone again shows it and
// starts no further blinking.
TEST_F(Ghost, BlinkingEndsOnceTheGhostHasCaughtThePlayer) {
    enter(29);
    standAt(xOf(p29("GuiZone")));
    frames(2);
    standAt(xOf(p29("GuiZone1")));
    frames(30);
    standAt(xOf(p29("Ghost2")));
    frames(30);
    ASSERT_FALSE(player().live);
    EXPECT_TRUE(at<Gui1>(p29("GuiZone1")).hit);
    standAt(xOf(p29("GuiZone1")));
    frames(2);
    for (int i = 0; i < 8; ++i) {
        seconds(1.0);
        EXPECT_TRUE(active(p29("Ghost2"))) << "hidden again " << i + 1 << " s on";
    }
}

// Id 36: the first relay shows a ghost far ahead in a dead lamp's dark; it glides at the player
// along the floor only, and lamps click as it passes under them. Each relay hands it on.
TEST_F(Ghost, RelaysHandTheChasingGhostOnAndLampsClickAsItPasses) {
    enter(36);
    for (const char* g : {"Ghost1", "Ghost2", "Ghost3"}) EXPECT_FALSE(active(p36(g)));
    EXPECT_FALSE(active(p36("RelayB")));
    standAt(xOf(p36("RelayA")));
    frames(3);
    EXPECT_TRUE(sharedSounds("GuiWhisper"));
    EXPECT_TRUE(active(p36("Ghost1")));
    EXPECT_FALSE(active("Lamps/Lamp7"));
    EXPECT_TRUE(active(p36("RelayB")));

    // The player walks back towards the up stairs; the ghost follows on its own line.
    vk::GameObject* ghost = objectAt(p36("Ghost1"));
    float y0 = ghost->transform().position().y, x0 = ghost->transform().position().x;
    // Under the dead lamp it starts in, and under the next one at x 10, a switch clicks.
    int clicks = 0;
    bool was = false;
    for (int i = 0; i < 60 * 4; ++i) {
        frames(1);
        bool now = sharedSounds("LightTurn");
        if (now && !was) ++clicks;
        was = now;
    }
    EXPECT_EQ(clicks, 2);
    EXPECT_NEAR(x0 - ghost->transform().position().x, 1.5f * 4, 0.1f);
    EXPECT_EQ(ghost->transform().position().y, y0);

    standAt(xOf(p36("RelayB")));
    frames(3);
    EXPECT_FALSE(active(p36("Ghost1")));
    EXPECT_TRUE(active(p36("Ghost2")));
    EXPECT_FALSE(active(p36("RelayA")));
    EXPECT_TRUE(active(p36("RelayC")));
    EXPECT_TRUE(active("Lamps/Lamp7"));
    EXPECT_FALSE(active("Lamps/Lamp5"));

    // Passed a second time, a relay repeats its swaps and its sound.
    objectAt(p36("Ghost1"))->setActive(true);
    SoundsController::AudioStop();
    standAt(xOf(p36("RelayB")) - 2);
    frames(3);
    standAt(xOf(p36("RelayB")));
    frames(3);
    EXPECT_TRUE(sharedSounds("GuiWhisper"));
    EXPECT_FALSE(active(p36("Ghost1")));
    EXPECT_TRUE(active(p36("Ghost2")));
}

// A ghost that reaches the player kills: the chase ends in the catch.
TEST_F(Ghost, ChasingGhostCatchesAPlayerWhoWaits) {
    enter(36);
    standAt(xOf(p36("RelayA")));
    for (int i = 0; i < 60 * 10 && player().live; ++i) frames(1);
    EXPECT_FALSE(player().live);
    EXPECT_TRUE(DeathCount::death[2]);
}

// Behind the false exit the player is pushed at once and the ghost is there half a second on;
// the death is recorded once, and the fall calls the restart.
TEST_F(Ghost, FalseExitPushesThePlayerAndTheGhostAppearsHalfASecondLater) {
    onFloor(5, 42);
    start("Scene3");
    settle();
    auto& anim = *player().gameObject().getComponent<vk::Animator>();
    EXPECT_TRUE(anim.isName("p-falldeath"));
    EXPECT_FALSE(active("FalseExitGhost"));
    seconds(0.35);
    EXPECT_FALSE(active("FalseExitGhost"));
    EXPECT_FALSE(DeathCount::death[4]);
    seconds(0.2);
    EXPECT_TRUE(active("FalseExitGhost"));
    EXPECT_TRUE(DeathCount::death[4]);
    seconds(2.5);
    EXPECT_TRUE(Menu_Restart::gameover);

    int savesBefore = saves();
    Menu_Restart::gameover = false;
    start("Scene3");
    settle();
    seconds(0.6);
    EXPECT_TRUE(active("FalseExitGhost"));
    EXPECT_EQ(saves(), savesBefore);
}

}  // namespace
