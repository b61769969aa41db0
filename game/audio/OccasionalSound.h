#pragma once
// A distant sound heard now and then: its object's source plays its clip once after a random
// wait, again and again. It gives way to the cues the player listens for: while any source under
// one of `cues` sounds at an audible volume, it does not start, and one playing fades out.
#include <random>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class OccasionalSound : public vk::Behaviour {
public:
    float minWait = 20;  ///< seconds of quiet before a play, at least
    float maxWait = 45;  ///< and at most
    float fadeOut = 1;   ///< seconds to fade out when a cue sounds
    int seed = 1;        ///< of its own waits, which leave the game's random draws alone
    std::vector<vk::Ref<vk::GameObject>> cues;  ///< objects whose sources (their children's too) it gives way to

    /// A source quieter than this does not count as sounding.
    static constexpr float kAudible = 0.02f;

    void Start() override;
    void Update() override;

    float wait = 0;  ///< seconds until the next play
    /// True while a cue sounds.
    bool cueSounding() const;

private:
    bool isCue(const vk::GameObject* object) const;
    void nextWait();
    float volume_ = 1;  ///< the source's own volume, restored for each play
    std::minstd_rand random_;
};
