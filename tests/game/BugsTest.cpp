// The swarm of deviant 24: heard and seen before it can be reached, deadly on contact, and killed
// by the insecticide, after which it lies on the floor harmless.
#include <ostream>

#include "DeviantFloor.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/deviants/bugs/mbugs.h"
#include "game/player/PlayerAttack.h"
#include "game/run/DeathCount.h"
#include "game/run/Menu_Restart.h"

namespace {

constexpr const char* kSwarm = "Deviants/a24/Deviant24/Swarm";
constexpr const char* kCan = "Deviants/a24/Deviant24/Insecticide";

class Swarm : public vktest::DeviantFloor {
protected:
    mbugs& swarm() { return *component<mbugs>(kSwarm); }
    vk::AudioSource& source() { return *swarm().gameObject().getComponent<vk::AudioSource>(); }
    float swarmX() { return xOf(kSwarm); }
    void walkRight(double s) {
        input().press("<Keyboard>/rightArrow");
        seconds(s);
        input().release("<Keyboard>/rightArrow");
        frames(1);
    }
    /// Picks up the can and stands `gap` left of the swarm, facing it.
    void armAndFace(float gap) {
        standAt(xOf(kCan));
        pressE();
        ASSERT_TRUE(GlobalVar::possessInsecticide);
        standAt(swarmX() - gap);
    }
    void spray() {
        input().press("<Keyboard>/f");
        frames(1);
        input().release("<Keyboard>/f");
        seconds(0.8);  // the spray's cooldown
    }
};

// Walking in from the stairs, the buzz is heard and the swarm is in view while the player is
// still well clear of it.
TEST_F(Swarm, IsHeardAndSeenBeforeItCanBeReached) {
    enter(24);
    standAt(swarmX() - 7);
    seconds(2);  // the camera catches up
    EXPECT_TRUE(sounding(&source(), "BugsBuzz"));
    EXPECT_GT(source().volume(), 0.1f);
    vk::Vec3 p = vk::Camera::main()->worldToScreenPoint({swarmX(), 0.7f, 0});
    EXPECT_LE(p.x, float(vk::Screen::width())) << "the swarm is off screen";
    EXPECT_TRUE(player().live);
}

struct ContactCase {
    const char* name;
    bool diedBefore;
};
void PrintTo(const ContactCase& c, std::ostream* os) { *os << c.name; }
class Contact : public Swarm, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(Contact, WalkingIntoItKillsWithDeathSevenMarkedOnce) {
    enter(24);
    DeathCount::death[7] = GetParam().diedBefore;
    standAt(swarmX() - 2);
    const int savesBefore = logged("save");
    walkRight(1.5);
    EXPECT_FALSE(player().live);
    EXPECT_TRUE(DeathCount::death[7]);
    EXPECT_EQ(logged("save") - savesBefore, GetParam().diedBefore ? 0 : 1);
    EXPECT_EQ(playerAnim().currentStateName(), "p-bughit");
    seconds(2.5);
    EXPECT_TRUE(Menu_Restart::gameover);
}
INSTANTIATE_TEST_SUITE_P(Cases, Contact, ::testing::Values(ContactCase{"first_time", false}, ContactCase{"died_before", true}));

// Three sprays from outside its reach kill it: its buzz gives way to its death sound, once, and
// it falls; more damage only lowers its health; the fallen swarm can be walked through.
TEST_F(Swarm, TheInsecticideKillsItAndTheFallenSwarmIsHarmless) {
    enter(24);
    const int health = swarm().health;
    ASSERT_GT(health, 0);
    armAndFace(1.9f);
    for (int i = 0; i < health; ++i) {
        EXPECT_TRUE(source().loop()) << "dead after " << i << " sprays";
        spray();
    }
    EXPECT_EQ(swarm().health, 0);
    EXPECT_TRUE(player().live);
    EXPECT_FALSE(source().loop());
    EXPECT_EQ(source().clip().name(), "BugsDeath");
    EXPECT_FALSE(sounding(&source(), "BugsBuzz"));
    EXPECT_FALSE(swarm().first);
    EXPECT_EQ(swarm().anim->currentStateName(), "die");

    seconds(2);
    swarm().TakeDamage(1);  // the fallen swarm's zone is off, so this is the spray's own call
    frames(2);
    EXPECT_EQ(swarm().health, -1);
    EXPECT_FALSE(sounding(&source(), "BugsDeath")) << "the death sound played again";

    walkRight(2);
    EXPECT_GT(playerX(), swarmX());
    EXPECT_TRUE(player().live);
    EXPECT_FALSE(DeathCount::death[7]);
}

TEST_F(Swarm, PlacedWithNoHealthItDiesAtItsFirstFrame) {
    onFloor(5, 24);
    start("Scene0");
    swarm().health = 0;
    frames(1);
    EXPECT_TRUE(sounding(&source(), "BugsDeath"));
    EXPECT_FALSE(swarm().first);
}

}  // namespace
