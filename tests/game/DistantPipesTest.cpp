// The corridor's distant pipes: heard now and then on an ordinary floor, once at a time, never
// as a loop; and giving way to any deviant's sound, fading out when one starts and keeping quiet
// while it lasts, so that they never cover what the player listens for.
#include "RunTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/OccasionalSound.h"

namespace {

class DistantPipes : public vktest::CorridorFixture {
protected:
    void SetUp() override {
        onFloor(13, 0);
        start("Scene0");
        frames(2);
    }
    vk::AudioSource& pipes() { return *component<vk::AudioSource>("Pipes"); }
    OccasionalSound& rule() { return *component<OccasionalSound>("Pipes"); }
    bool pipesSound() { return sounding(&pipes(), "DistantPipes"); }
    /// Seconds until the pipes start, at most `limit`; a negative number if they never did.
    double untilPipes(double limit) {
        for (int i = 1; i <= static_cast<int>(limit * 60); ++i) {
            frames(1);
            if (pipesSound()) return i / 60.0;
        }
        return -1;
    }
};

TEST_F(DistantPipes, SoundNowAndThenOnAnOrdinaryFloor) {
    const float shortest = rule().minWait, longest = rule().maxWait;
    ASSERT_LT(shortest, longest);
    const double pass = pipes().clip()->length();
    for (int heard = 0; heard < 3; ++heard) {
        SCOPED_TRACE(heard);
        const double wait = untilPipes(longest + 1);
        ASSERT_GE(wait, 0) << "not heard within " << longest << " s";
        EXPECT_GE(wait, shortest - 0.1);
        seconds(pass + 0.1);
        EXPECT_FALSE(pipesSound()) << "they should play once, not loop";
    }
}

// A deviant's source faded out by distance does not count: the pipes come as usual. One that can
// be heard holds them off.
TEST_F(DistantPipes, GiveWayToADeviantsSound) {
    auto* cue = vktest::objectAt("Deviants")->addComponent<vk::AudioSource>();
    cue->setLoop(true);
    cue->setClip({vk::AudioClip::tone("cue", 0.5), "cue"});
    cue->setVolume(OccasionalSound::kAudible / 2);
    cue->Play();
    ASSERT_GE(untilPipes(rule().maxWait + 1), 0) << "held off by a cue too far away to hear";
    const float before = pipes().volume();
    cue->setVolume(0.5f);  // the player comes close
    frames(1);
    ASSERT_TRUE(rule().cueSounding());
    frames(10);
    EXPECT_LT(pipes().volume(), before) << "no fade";
    seconds(rule().fadeOut);
    EXPECT_FALSE(pipesSound()) << "still sounding " << rule().fadeOut << " s after the cue began";
    for (int i = 0; i < 60 * 60; ++i) {
        frames(1);
        ASSERT_FALSE(pipesSound()) << "started over the cue after " << i / 60.0 << " s";
    }
    // The cue ends: quiet for a while, then the pipes again, at their own volume.
    cue->Stop();
    const double wait = untilPipes(rule().maxWait + 1);
    EXPECT_GE(wait, rule().minWait - 0.1);
    EXPECT_FLOAT_EQ(pipes().volume(), before);
}

}  // namespace
