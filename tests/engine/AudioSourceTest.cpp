// Audio sources on the silent back-end: one-shots, Stop, enabling, clamping, clip changes,
// loops, pausing, missing clips, trace events and sources from scene files.
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "AudioTestSupport.h"
#include "engine/core/Trace.h"

namespace {

using vktest::Names;
using vktest::toneClip;

class AudioSources : public vktest::AudioFixture {};

TEST_F(AudioSources, OneShotsOverlapAndEachEndsAfterItsLength) {
    vk::AudioSource* s = source("Shared");
    s->PlayOneShot(toneClip("short", 0.25));
    s->PlayOneShot(toneClip("long", 0.5));
    s->PlayOneShot(toneClip("short", 0.25));  // the same clip twice: two voices
    EXPECT_EQ(heardFrom(*s), (Names{"short", "long", "short"}));

    seconds(0.2);
    EXPECT_EQ(heardFrom(*s), (Names{"short", "long", "short"}));
    // Now at 0.3 s: both voices of 0.25 s have ended, the one of 0.5 s has not. It ends before the
    // next check, at 0.55 s.
    seconds(0.1);
    EXPECT_EQ(heardFrom(*s), (Names{"long"}));
    EXPECT_TRUE(s->isPlaying());
    seconds(0.25);
    EXPECT_EQ(heardFrom(*s), Names{});
    EXPECT_FALSE(s->isPlaying());
    // heardFrom reads the back-end's voices, while this list is the audio system's own; an ended
    // voice has to leave both.
    EXPECT_TRUE(audio.voices().empty());
}

// The shared source has a looping clip and two one-shots, all longer than the test runs, so only
// Stop can end them. The hum of the other source shows that voices are stopped by source and not
// all together.
TEST_F(AudioSources, StopSilencesTheClipAndTheOneShotsOfThatSourceOnly) {
    vk::AudioSource* shared = source("Shared");
    vk::AudioSource* other = source("Other");
    shared->setClip(toneClip("ambience", 0.5));
    shared->setLoop(true);
    shared->Play();
    shared->PlayOneShot(toneClip("door", 1.0));
    shared->PlayOneShot(toneClip("knock", 1.0));
    other->PlayOneShot(toneClip("hum", 1.0));

    shared->Stop();
    EXPECT_EQ(heardFrom(*shared), Names{});
    EXPECT_FALSE(shared->isPlaying());
    EXPECT_EQ(heardFrom(*other), (Names{"hum"}));

    shared->PlayOneShot(toneClip("hit", 0.5));  // a play right after Stop, in the same frame, sounds
    // The frame gives a stop that took effect late the chance to show itself: it would silence
    // "hit" along with the older voices.
    frames(1);
    EXPECT_EQ(heardFrom(*shared), (Names{"hit"}));
    // time() follows the source's clip alone, so it reads 0 although a one-shot is sounding.
    EXPECT_EQ(shared->time(), 0.0);  // the clip is not playing
}

TEST_F(AudioSources, ADisabledSourcePlaysNothingAndDisablingStopsEverything) {
    struct Case {
        const char* how;
        std::function<void(vk::AudioSource&, bool)> setLive;
    };
    // Three routes to the same state: the component's own switch, its object's, and one inherited
    // from the parent. Each must stop the voices at once, without a frame in between.
    const Case cases[] = {
        {"component disabled", [](vk::AudioSource& s, bool on) { s.setEnabled(on); }},
        {"object deactivated", [](vk::AudioSource& s, bool on) { s.gameObject().setActive(on); }},
        {"parent deactivated",
         [](vk::AudioSource& s, bool on) { s.transform().parent()->gameObject().setActive(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        vk::GameObject* parent = vk::GameObject::create(std::string("Holder ") + c.how);
        vk::AudioSource* s = source("Speaker", parent);
        // Set only after source() has turned it off and added the component, so nothing starts
        // here by itself; it matters when the source is enabled again below.
        s->playOnAwake = true;
        s->setClip(toneClip("cry", 0.5));
        s->setLoop(true);
        s->Play();
        s->PlayOneShot(toneClip("sob", 1.0));
        ASSERT_EQ(heardFrom(*s), (Names{"cry", "sob"}));

        c.setLive(*s, false);
        EXPECT_EQ(heardFrom(*s), Names{});
        // Plays asked of a disabled source are dropped, not kept for later: after enabling, "cry"
        // is heard once and "sob" not at all.
        s->Play();
        s->PlayOneShot(toneClip("sob", 1.0));
        frames(1);
        EXPECT_EQ(heardFrom(*s), Names{});
        EXPECT_FALSE(s->isPlaying());

        c.setLive(*s, true);  // enabled again, it plays on awake: its clip, from the start
        EXPECT_EQ(heardFrom(*s), (Names{"cry"}));
        // The objects of earlier cases stay in the engine, so each source is left silent before
        // the next case starts.
        c.setLive(*s, false);
    }
}

TEST_F(AudioSources, DestroyingASourceStopsItsVoicesAtTheEndOfTheFrame) {
    vk::AudioSource* s = source("Doomed");
    vk::AudioSource* kept = source("Kept");
    s->PlayOneShot(toneClip("scream", 1.0));
    kept->PlayOneShot(toneClip("hum", 1.0));
    vk::destroy(&s->gameObject());
    // destroy() takes effect at the end of a frame, so the voice can be expected gone only after
    // one has run.
    frames(1);
    ASSERT_EQ(audio.voices().size(), 1u);
    EXPECT_EQ(audio.voices()[0].source, kept);
    EXPECT_EQ(silent().voices().size(), 1u);
}

// A voice's volume is the source's clamped volume times the voice's own scale, and it is worked
// out again at each change. With volume 1.5 and scale 0.5 the one-shot plays at 1 * 0.5 = 0.5;
// with volume 0.3, at 0.15.
TEST_F(AudioSources, VolumeAndPanAreClampedAndEveryVoiceFollowsThem) {
    struct Case {
        float volume, pan, expectedVolume, expectedPan;
    };
    const Case cases[] = {{1.5f, 3.0f, 1.0f, 1.0f}, {-0.2f, -2.0f, 0.0f, -1.0f}, {0.3f, -0.4f, 0.3f, -0.4f}};
    // Both voices start before the cases change anything, so the values checked below have to
    // reach voices that are already playing.
    vk::AudioSource* s = source("Girl");
    s->setClip(toneClip("cry", 1.0));
    s->setLoop(true);
    s->Play();
    s->PlayOneShot(toneClip("sob", 1.0), 0.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << c.volume << ", pan " << c.pan);
        s->setVolume(c.volume);
        s->setPanStereo(c.pan);
        EXPECT_FLOAT_EQ(s->volume(), c.expectedVolume);
        EXPECT_FLOAT_EQ(s->panStereo(), c.expectedPan);
        EXPECT_FLOAT_EQ(voiceOf(*s, "cry").mix.volume, c.expectedVolume);
        EXPECT_FLOAT_EQ(voiceOf(*s, "cry").mix.pan, c.expectedPan);
        EXPECT_FLOAT_EQ(voiceOf(*s, "sob").mix.volume, 0.5f * c.expectedVolume);  // the one-shot's scale stays
        EXPECT_FLOAT_EQ(voiceOf(*s, "sob").mix.pan, c.expectedPan);
    }
    // Muting sets the voice's volume to 0 but keeps the source's own volume, here 0.3 from the
    // last case, which comes back when the mute is lifted.
    s->setMute(true);
    EXPECT_EQ(voiceOf(*s, "cry").mix.volume, 0.0f);
    EXPECT_TRUE(s->isPlaying());  // muted, not stopped
    s->setMute(false);
    EXPECT_FLOAT_EQ(voiceOf(*s, "cry").mix.volume, 0.3f);
    // The scale is clamped before it is multiplied: 0.3 * 1 = 0.3. Clamping only the product would
    // give 1, from 0.3 * 4 = 1.2.
    s->PlayOneShot(toneClip("loud", 1.0), 4.0f);  // a scale above 1 counts as 1
    EXPECT_FLOAT_EQ(voiceOf(*s, "loud").mix.volume, 0.3f);
}

// Changing the clip ends only the voice that Play started; the one-shots belong to the source but
// not to its clip. The new clip waits for a Play of its own.
TEST_F(AudioSources, ANewClipStopsTheOldOneAndDoesNotStartItself) {
    vk::AudioSource* s = source("Swarm");
    auto buzz = toneClip("buzz", 1.0);
    s->setClip(buzz);
    s->setLoop(true);
    s->Play();
    s->PlayOneShot(toneClip("spray", 1.0));
    seconds(0.25);

    s->setClip(buzz);  // the same clip: nothing changes
    EXPECT_EQ(heardFrom(*s), (Names{"buzz", "spray"}));
    EXPECT_NEAR(s->time(), 0.25, 1e-6);

    s->setClip(toneClip("death", 0.5));
    EXPECT_EQ(heardFrom(*s), (Names{"spray"}));  // one-shots go on
    EXPECT_EQ(s->time(), 0.0);
    s->Play();
    // The list is in starting order, so "death" comes after the older "spray".
    EXPECT_EQ(heardFrom(*s), (Names{"spray", "death"}));
}

TEST_F(AudioSources, PlayRestartsTheClipFromItsBeginning) {
    vk::AudioSource* s = source("Radio");
    s->setClip(toneClip("song", 1.0));
    s->Play();
    seconds(0.5);
    // Unlike PlayOneShot, Play replaces the voice it started before, so a single "song" is heard.
    // Without the restart it would end 1 s after the first Play, before the last check at 1.25 s.
    s->Play();
    EXPECT_EQ(heardFrom(*s), (Names{"song"}));
    EXPECT_EQ(s->time(), 0.0);
    seconds(0.75);
    EXPECT_TRUE(s->isPlaying());  // a second after the first start, the restarted clip goes on
}

TEST_F(AudioSources, ALoopingClipPlaysOnPastItsLengthUntilLoopingStops) {
    vk::AudioSource* s = source("Guard");
    s->setClip(toneClip("chase", 0.25));
    s->Play();
    s->setLoop(true);  // turned on after Play, as the chase sound does: the clip playing loops
    // 1.1 s is four whole passes of 0.25 s and 0.1 s of the fifth. The voice's played counts the
    // whole 1.1 s, while time() gives the place within the clip, 0.1.
    seconds(1.1);
    ASSERT_EQ(heardFrom(*s), (Names{"chase"}));
    EXPECT_NEAR(voiceOf(*s, "chase").played, 1.1, 1e-6);
    EXPECT_NEAR(s->time(), 0.1, 1e-6);  // into its fifth pass

    s->setLoop(false);  // ends with the pass it is in, not at once
    // The current pass has 0.15 s left: after 0.1 s the clip still plays, after 0.2 s it has
    // ended.
    seconds(0.1);
    EXPECT_TRUE(s->isPlaying());
    seconds(0.1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSources, PausedVoicesHoldTheirPlaceUntilUnpaused) {
    vk::AudioSource* s = source("Music");
    s->setClip(toneClip("theme", 0.5));
    s->Play();
    s->PlayOneShot(toneClip("sting", 0.5));
    seconds(0.25);
    s->Pause();
    // Longer than either clip, so voices that went on running while paused would be gone by now.
    seconds(2);
    // A paused source does not count as playing, although its voices are still held by the
    // back-end.
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(heardFrom(*s), (Names{"theme", "sting"}));
    EXPECT_TRUE(voiceOf(*s, "theme").paused);
    EXPECT_NEAR(s->time(), 0.25, 1e-6);

    s->UnPause();
    EXPECT_FALSE(voiceOf(*s, "sting").paused);
    // Both voices resume at 0.25 s of 0.5 s: 0.2 s later they are at 0.45 s and still play, and
    // another 0.1 s takes them past the end.
    seconds(0.2);
    EXPECT_TRUE(s->isPlaying());
    seconds(0.1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSources, AVoiceIsHeardAtAThresholdByItsShareOfTheSourceUnlessPausedOrMuted) {
    vk::AudioSource* s = source("Shared");
    s->setVolume(0.5f);
    s->PlayOneShot(toneClip("half", 1.0), 0.5f);  // plays at 0.25
    ASSERT_EQ(audio.voices().size(), 1u);
    // Looks the voice up again at each call, so it sees the mute and pause made in between. The
    // assertion above ensures that there is a voice to index.
    const auto heard = [&](float threshold) { return audio.voices()[0].heardAt(threshold); };
    // The threshold itself counts as heard: 0.5 * 0.5 is exactly 0.25, with no rounding to blur
    // the comparison.
    EXPECT_TRUE(heard(0.25f));
    EXPECT_FALSE(heard(0.26f));
    s->setMute(true);
    // A muted voice has volume 0, which a plain comparison would accept at threshold 0, so being
    // muted has to be ruled out separately. The same goes for a paused voice, whose volume is
    // still 0.25.
    EXPECT_FALSE(heard(0.0f));
    s->setMute(false);
    s->Pause();
    EXPECT_FALSE(heard(0.0f));
    s->UnPause();
    EXPECT_TRUE(heard(0.0f));
}

TEST_F(AudioSources, AMissingClipPlaysNothingAndIsNoError) {
    vk::AudioSource* s = source("Shared");
    std::string error;
    vk::AssetRef<vk::AudioClip> missing = vk::Resources::load<vk::AudioClip>("NoSuchSound", &error);
    EXPECT_FALSE(missing);
    EXPECT_NE(error.find("NoSuchSound"), std::string::npos);

    // Tracing is a global switch, so it is turned off again below. It is on here to show that none
    // of these plays is reported as a sound event.
    vk::Trace::enable(true);
    testing::internal::CaptureStdout();
    s->Play();  // no clip set
    s->PlayOneShot(missing);
    s->setClip(missing);
    s->Play();
    // This reference does hold a clip, but one without samples; it must start no voice either.
    s->PlayOneShot(vk::AssetRef<vk::AudioClip>(std::make_shared<vk::AudioClip>("empty", std::vector<std::int16_t>{}), "empty"));
    frames(1);
    std::string out = testing::internal::GetCapturedStdout();
    vk::Trace::enable(false);
    EXPECT_TRUE(audio.voices().empty());
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(out.find("sound"), std::string::npos) << out;
}

TEST_F(AudioSources, EveryClipThatStartsIsTracedOnceWithItsSourcePath) {
    vk::GameObject* controller = vk::GameObject::create("SoundController");
    vk::AudioSource* s = source("Speaker", controller);
    vk::Trace::enable(true);
    testing::internal::CaptureStdout();
    // In the 1 s that follows, this loop makes about four passes, yet it may add just one event.
    s->setClip(toneClip("Door_Open", 0.25));
    s->setLoop(true);
    s->Play();
    s->PlayOneShot(toneClip("piano1", 0.25));
    seconds(1);  // the loop's later passes are not new starts
    s->setEnabled(false);
    s->PlayOneShot(toneClip("unheard", 0.25));
    std::string out = testing::internal::GetCapturedStdout();
    vk::Trace::enable(false);

    std::vector<nlohmann::json> sounds;
    std::istringstream lines(out);
    // The output may hold lines that are not JSON, so parsing is told not to throw and marks them
    // discarded. That check must come first, because value() throws on anything but an object.
    for (std::string line; std::getline(lines, line);)
        if (auto e = nlohmann::json::parse(line, nullptr, false); !e.is_discarded() && e.value("event", "") == "sound")
            sounds.push_back(e);
    ASSERT_EQ(sounds.size(), 2u) << out;
    EXPECT_EQ(sounds[0]["clip"], "Door_Open");
    EXPECT_EQ(sounds[1]["clip"], "piano1");
    for (const auto& e : sounds) EXPECT_EQ(e["source"], "SoundController/Speaker");
}

class AudioSceneSources : public vktest::AudioFixture {
protected:
    vktest::TempContent content;
};

TEST_F(AudioSceneSources, SceneFieldsSetTheSourceAndPlayOnAwakeStartsIt) {
    // The sound has to be written before the scene is built, since the scene names it as a clip.
    content.writeTone("Hum", 0.5);
    build(R"({"objects": [
        {"name": "Lamp", "components": [{"type": "AudioSource", "clip": "Hum", "loop": true,
                                          "volume": 2, "panStereo": -3}]},
        {"name": "Quiet", "components": [{"type": "AudioSource", "clip": "Hum", "playOnAwake": false}]},
        {"name": "Off", "components": [{"type": "AudioSource", "clip": "Hum", "enabled": false}]}]})");
    auto* lamp = vk::GameObject::find("Lamp")->getComponent<vk::AudioSource>();
    ASSERT_EQ(heardFrom(*lamp), (Names{"Hum"}));
    EXPECT_TRUE(voiceOf(*lamp, "Hum").loop);
    EXPECT_FLOAT_EQ(voiceOf(*lamp, "Hum").mix.volume, 1.0f);
    EXPECT_FLOAT_EQ(voiceOf(*lamp, "Hum").mix.pan, -1.0f);
    // 0.5 s at 48000 frames a second is 24000 frames, so the length worked out from the file is
    // exactly 0.5.
    EXPECT_NEAR(voiceOf(*lamp, "Hum").length, 0.5, 1e-9);
    EXPECT_EQ(audio.voices().size(), 1u);  // neither Quiet nor Off plays

    // Quiet did not start itself but has its clip from the scene, so a Play message sent by name
    // is enough to start it.
    vk::GameObject::find("Quiet")->sendMessage("Play");
    EXPECT_EQ(audio.voices().size(), 2u);
}

TEST_F(AudioSceneSources, AKeptSourcePlaysOnAcrossASceneLoad) {
    // The scene to load must exist first. It is empty, so what is heard afterwards was carried
    // over from before the load.
    content.writeText("scenes/Next.scene.json", R"({"objects": []})");
    vk::AudioSource* kept = source("Controller");
    vk::dontDestroyOnLoad(&kept->gameObject());
    vk::AudioSource* local = source("Door");
    kept->PlayOneShot(toneClip("click", 0.5));
    local->PlayOneShot(toneClip("creak", 0.5));
    std::string error;
    ASSERT_TRUE(engine.loadScene("Next", error)) << error;
    // Checked without running a frame: the load itself must have ended the voice of the Door
    // object, which was not marked to be kept.
    ASSERT_EQ(audio.voices().size(), 1u);
    EXPECT_EQ(audio.voices()[0].clip.name(), "click");
    seconds(0.25);
    EXPECT_TRUE(kept->isPlaying());
}

}  // namespace
