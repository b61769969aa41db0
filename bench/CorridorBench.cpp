// The corridor as the game runs it, headless: building "Scene0" with its first frame (what every
// use of the stairs costs), one ordinary frame of it afterwards, and its picture drawn in software.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Project.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/platform/Options.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Subsystems.h"
#include "engine/render/RenderSystem.h"
#include "game/GameModule.h"
#include "game/run/GlobalVar.h"

namespace {

/// The content folders: those of VORNIK_CONTENT when set, else the source content and the
/// content generated at build time (the folder "generated" beside this program's own folder).
std::vector<std::filesystem::path> contentRoots() {
    std::vector<std::filesystem::path> roots;
    if (const char* list = std::getenv("VORNIK_CONTENT")) {
        std::string s = list;
        for (std::size_t at = 0; at <= s.size();) {
            std::size_t end = s.find(':', at);
            if (end == std::string::npos) end = s.size();
            if (end > at) roots.emplace_back(s.substr(at, end - at));
            at = end + 1;
        }
    }
    if (!roots.empty()) return roots;
    roots.emplace_back(VORNIK_CONTENT_SOURCE);
    std::error_code failed;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (!failed) roots.push_back(self.parent_path().parent_path() / "generated");
    return roots;
}

/// The whole game, headless, as the executable builds it for `--headless --no-save`.
struct Game {
    vk::Options options;
    vk::HeadlessPlatform platform;
    std::unique_ptr<vk::Engine> engine;

    bool open(std::string& error) {
        vk::Time::reset();
        vk::Application::reset();
        vk::Trace::clearStateFields();
        vk::Resources::setRoots(contentRoots());
        GlobalVar::resetStatics();
        options.headless = true;
        options.noSave = true;
        engine = std::make_unique<vk::Engine>();
        if (!vk::Project::load(engine->scenes(), error)) return false;
        vk::installSubsystems(*engine, platform, options);
        if (!game::setup(*engine, options, error)) return false;
        return engine->loadScene(engine->scenes().buildList().front(), error);
    }
    /// The game opened, then the corridor loaded and run past its starts and the landing.
    bool openCorridor(std::string& error) {
        if (!open(error) || !engine->loadScene("Scene0", error)) return false;
        for (int i = 0; i < 10; ++i) engine->frame(1.0 / 60);
        return true;
    }
};

void BM_CorridorLoadAndFirstFrame(benchmark::State& state) {
    Game game;
    std::string error;
    if (!game.open(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        if (!game.engine->loadScene("Scene0", error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        game.engine->frame(1.0 / 60);
    }
    state.counters["objects"] = static_cast<double>(game.engine->world().objectCount());
}
BENCHMARK(BM_CorridorLoadAndFirstFrame)->Unit(benchmark::kMillisecond);

void BM_CorridorFrame(benchmark::State& state) {
    Game game;
    std::string error;
    if (!game.openCorridor(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) game.engine->frame(1.0 / 60);
    state.counters["behaviours"] = static_cast<double>(game.engine->world().behaviours().size());
}
BENCHMARK(BM_CorridorFrame)->Unit(benchmark::kMicrosecond);

/// The busiest floor drawn at 1280 x 720 in software, lit, interface included: what a window
/// without a GPU pays for every frame.
void BM_CorridorFrameDrawnInSoftware(benchmark::State& state) {
    Game game;
    std::string error;
    if (!game.openCorridor(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    vk::RenderSystem* render = vk::RenderSystem::find();
    render->drawFrame();  // textures and light shapes are made on the first frame
    for (auto _ : state) render->drawFrame();
    state.counters["sprites"] = render->spritesDrawn();
}
BENCHMARK(BM_CorridorFrameDrawnInSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
