#pragma once
// Shared by the shade's tests: the voices an audio source starts, followed frame by frame, and
// the darkness a shade's veil shows.
#include <set>
#include <string_view>

#include "RunTestSupport.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace vktest {

class ShadeFixture : public CorridorFixture {
protected:
    /// Runs n frames, remembering every voice of `clip` that `source` started meanwhile.
    void framesListening(int n, const vk::AudioSource* source, std::string_view clip) {
        for (int i = 0; i < n; ++i) {
            frames(1);
            for (const auto& v : vk::AudioSystem::find()->voices())
                if (v.source == source && v.clip.name() == clip) started.insert(v.id);
        }
    }
    std::set<vk::VoiceId> started;

    /// The darkness alpha that the full-screen image at `path` shows.
    float veil(std::string_view path) {
        vk::GameObject* o = objectAt(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->getComponent<vk::Image>()->color.a : -1.0f;
    }
    template <class T>
    T& at(std::string_view path) {
        vk::GameObject* o = objectAt(path);
        EXPECT_NE(o, nullptr) << path;
        return *o->getComponent<T>();
    }
    /// The player stands still at (x, y) with no gravity, so that a distance is exact.
    void hover(float x, float y = 0) {
        body().gravityScale = 0;
        body().setVelocity({0, 0});
        player().transform().setPosition({x, y, 0});
    }
    static int saves() {
        int n = 0;
        for (const auto& l : vk::Log::lines()) n += l == "save";
        return n;
    }
};

}  // namespace vktest
