#include "engine/platform/Runner.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <memory>

#include "engine/assets/Project.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/persist/SafeFile.h"
#include "engine/platform/ExecutableDir.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Script.h"
#include "engine/platform/Subsystems.h"
#include "engine/render/PixelIcon.h"
#include "engine/render/Sprite.h"

namespace vk {
namespace {

bool readScript(const Options& o, std::unique_ptr<Script>& out, std::string& error) {
    if (o.script.empty()) return true;
    std::string text;
    if (o.script == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        FileText file = readWholeFile(o.script);
        if (file.state != FileText::State::Read) {
            error = file.state == FileText::State::Missing ? o.script + ": no such file" : file.problem;
            return false;
        }
        text = std::move(file.text);
    }
    out = std::make_unique<Script>();
    return parseScript(text, o.script == "-" ? "stdin" : o.script, *out, error);
}

/// The first scene of the build always loads first, so its kept-alive objects exist; a
/// requested start scene then replaces the rest of it before any Start runs.
bool loadFirstScenes(Engine& engine, const Options& o, std::string& error) {
    const auto& list = engine.scenes().buildList();
    if (list.empty()) {
        error = "project.json lists no scenes";
        return false;
    }
    if (!engine.loadScene(list.front(), error)) return false;
    if (!o.scene.empty() && o.scene != list.front()) return engine.loadScene(o.scene, error);
    return true;
}

/// The window wears the project's icon; a missing icon sprite is said, and the game plays on.
void showIcon(Platform& platform) {
    constexpr int kWindowIconSize = 64;
    if (platform.isHeadless() || Project::icon().empty()) return;
    std::string error;
    AssetRef<Sprite> sprite = Resources::load<Sprite>(Project::icon(), &error);
    if (sprite && sprite->pixels)
        platform.setIcon(pixelIcon(*sprite->pixels, kWindowIconSize));
    else
        std::fprintf(stderr, "vornik: project.json: \"icon\": %s\n", error.c_str());
}

bool timeIsUp(const Options& o) {
    if (o.frames) return static_cast<long long>(Time::frameCount()) >= *o.frames;
    if (o.seconds) return Time::unscaledTime() + 1e-9 >= *o.seconds;
    return false;
}

void traceEngineState(nlohmann::ordered_json& s) {
    s["scene"] = SceneManager::activeSceneName();
    s["timeScale"] = Time::timeScale();
}

}  // namespace

int run(const Options& o, const char* executable, const GameSetup& setup) {
    Resources::configure(executableDir(executable));
    Trace::enable(o.trace);
    if (o.trace) Log::setListener([](std::string_view line) { Trace::emit({{"event", "log"}, {"text", line}}); });
    if (o.seed) Random::seed(*o.seed);

    std::unique_ptr<Platform> platform = makePlatform(o);
    std::string error;
    if (!platform->open(o, error)) {
        std::fprintf(stderr, "vornik: %s\n", error.c_str());
        return 1;
    }
    std::unique_ptr<Script> scriptFile;
    if (!readScript(o, scriptFile, error)) {
        std::fprintf(stderr, "vornik: %s\n", error.c_str());
        return 2;
    }
    Engine engine;
    ScriptRunner* script = scriptFile ? &engine.add<ScriptRunner>(std::move(*scriptFile)) : nullptr;
    installSubsystems(engine, *platform, o);
    Trace::addStateFields(traceEngineState);
    if (!Project::load(engine.scenes(), error) || (setup && !setup(engine, o, error)) ||
        !loadFirstScenes(engine, o, error)) {
        std::fprintf(stderr, "vornik: %s\n", error.c_str());
        return 3;
    }
    showIcon(*platform);

    bool presented = false;
    while (!Application::quitRequested() && !platform->closeRequested() && !timeIsUp(o)) {
        engine.frame(platform->beginFrame());
        platform->endFrame();
        if (!presented && !platform->isHeadless()) {
            // The wall clock at the first frame shown in a window, for measuring start-up from outside.
            presented = true;
            auto wall = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch());
            Trace::emit({{"event", "firstFrame"}, {"wall", wall.count()}});
        }
        // A headless session without a time limit ends with its script.
        if (script && script->finished() && platform->isHeadless() && !o.seconds && !o.frames) break;
    }
    if (!o.screenshot.empty()) saveScreenshot(engine, o.screenshot);
    Trace::emit(Trace::state());
    Trace::emit({{"event", "quit"}});
    std::fflush(stdout);
    return Application::exitCode();
}

}  // namespace vk
