// The engine core's costs: one frame of many behaviours, and building a scene from its file.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/assets/FieldCodec.h"
#include "engine/assets/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"

namespace {

/// A typical small behaviour: reads its transform and moves a little every frame and step.
class Drifter : public vk::Behaviour {
public:
    float speed = 1;
    void Update() override {
        vk::Vec3 p = transform().localPosition;
        p.x += speed * vk::Time::deltaTime();
        transform().localPosition = p;
    }
    void FixedUpdate() override { phase += 0.02f; }
    float phase = 0;
};

const bool registered = vk::registerComponent<Drifter>("BenchDrifter", [](vk::TypeBuilder<Drifter>& t) {
    t.field("speed", &Drifter::speed);
});

/// A scene of `count` objects in groups of ten, each with a behaviour and a few fields.
std::string sceneText(int count) {
    std::string s = R"({"objects": [)";
    for (int g = 0; g < count / 10; ++g) {
        if (g) s += ",";
        s += R"({"name": "Group)" + std::to_string(g) + R"(", "position": [)" + std::to_string(g) +
             R"(, 0, 0], "components": [{"type": "BenchDrifter", "speed": 0.5}], "children": [)";
        for (int c = 0; c < 9; ++c) {
            if (c) s += ",";
            s += R"({"name": "Item)" + std::to_string(c) + R"(", "tag": "Untagged", "position": [0, )" +
                 std::to_string(c) + R"(], "components": [{"type": "BenchDrifter", "speed": 1.5}]})";
        }
        s += "]}";
    }
    return s + "]}";
}

void BM_FrameOf1000Behaviours(benchmark::State& state) {
    vk::Time::reset();
    vk::Engine engine;
    std::string error;
    if (!vk::SceneFile::build(sceneText(1000), "bench.scene.json", error)) state.SkipWithError(error.c_str());
    engine.frame(1.0 / 60);
    for (auto _ : state) engine.frame(1.0 / 60);
    state.counters["objects"] = static_cast<double>(engine.world().objectCount());
}
BENCHMARK(BM_FrameOf1000Behaviours)->Unit(benchmark::kMicrosecond);

void BM_Load500ObjectSceneFile(benchmark::State& state) {
    vk::Time::reset();
    vk::Engine engine;
    const std::string text = sceneText(500);
    for (auto _ : state) {
        std::string error;
        if (!vk::SceneFile::build(text, "bench.scene.json", error)) state.SkipWithError(error.c_str());
        state.PauseTiming();
        engine.world().unloadScene();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Load500ObjectSceneFile)->Unit(benchmark::kMillisecond);

}  // namespace
