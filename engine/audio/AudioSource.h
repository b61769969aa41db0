#pragma once
// A component that plays sounds from its object: its own clip (Play, optionally looping) and any
// number of overlapping one-shots, all shaped by the source's volume, pan and mute.
#include "engine/assets/Resources.h"
#include "engine/core/Behaviour.h"

namespace vk {

class AudioClip;
class AudioSystem;
template <class T>
class TypeBuilder;

class AudioSource final : public Behaviour {
public:
    /// Plays the clip whenever the source becomes enabled in an active object.
    bool playOnAwake = true;

    AudioSource();
    /// Silences what it still plays if the engine tore it down without OnDisable.
    ~AudioSource() override;

    const AssetRef<AudioClip>& clip() const { return clip_; }
    /// A different clip stops the one playing and does not start the new one.
    void setClip(AssetRef<AudioClip> clip);
    bool loop() const { return loop_; }
    /// Applies to the clip playing now as well.
    void setLoop(bool loop);
    /// 0..1; values outside are clamped.
    float volume() const;
    void setVolume(float volume);
    /// -1 (left) .. 1 (right); values outside are clamped.
    float panStereo() const;
    void setPanStereo(float pan);
    bool mute() const { return mute_; }
    /// A muted source goes on playing, unheard.
    void setMute(bool mute);

    /// Starts the clip from its beginning (again, if it plays); nothing without a clip.
    void Play();
    /// Silences the clip and every one-shot of this source.
    void Stop();
    /// Holds every voice of this source where it is, until UnPause or Stop.
    void Pause();
    void UnPause();
    /// Plays `clip` once over whatever plays; `volumeScale` (0..1) scales the source's volume.
    void PlayOneShot(const AssetRef<AudioClip>& clip, float volumeScale = 1.0f);

    /// True while the clip or a one-shot of this source sounds (paused ones do not count).
    bool isPlaying() const;
    /// Seconds into the clip's current pass; 0 when the clip is not playing.
    double time() const;
    /// The channel group of this source's voices, unique to it.
    int group() const { return group_; }

    /// From now on it may play; with playOnAwake its clip starts.
    void OnEnable() override;
    /// Stops everything it plays; play requests drop until it is enabled again.
    void OnDisable() override;

    /// The scene-file fields and operations of AudioSource.
    static void describe(TypeBuilder<AudioSource>& type);

private:
    /// The audio system, when this source is enabled and one exists; else play requests drop.
    AudioSystem* audio() const;

    AssetRef<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
    float pan_ = 0;
    bool mute_ = false;
    bool live_ = false;  ///< between OnEnable and OnDisable: the only time it may play
    int group_ = 0;
};

}  // namespace vk
