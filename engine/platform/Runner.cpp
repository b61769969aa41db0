#include "engine/platform/Runner.h"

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
#include "engine/platform/Platform.h"
#include "engine/platform/Script.h"
#include "engine/platform/Subsystems.h"

namespace vk {
namespace {

bool readScript(const Options& o, std::unique_ptr<ScriptRunner>& runner, std::string& error) {
    if (o.script.empty()) return true;
    std::string text;
    if (o.script == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        bool ok = false;
        text = Resources::readText(o.script, &ok);
        if (!ok) {
            error = o.script + ": cannot be read";
            return false;
        }
    }
    Script script;
    if (!parseScript(text, o.script == "-" ? "stdin" : o.script, script, error)) return false;
    runner = std::make_unique<ScriptRunner>(std::move(script));
    return true;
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
    Resources::configure(executable);
    Trace::enable(o.trace);
    if (o.trace) Log::setListener([](std::string_view line) { Trace::emit({{"event", "log"}, {"text", line}}); });
    if (o.seed) Random::seed(*o.seed);

    std::unique_ptr<Platform> platform = makePlatform(o);
    std::string error;
    if (!platform->open(o, error)) {
        std::fprintf(stderr, "vornik: %s\n", error.c_str());
        return 1;
    }
    std::unique_ptr<ScriptRunner> script;
    if (!readScript(o, script, error)) {
        std::fprintf(stderr, "vornik: %s\n", error.c_str());
        return 2;
    }
    Engine engine;
    installSubsystems(engine, *platform, o);
    Trace::addStateFields(traceEngineState);
    if (!Project::load(engine.scenes(), error) || (setup && !setup(engine, o, error)) ||
        !loadFirstScenes(engine, o, error)) {
        std::fprintf(stderr, "vornik: %s\n", error.c_str());
        return 3;
    }

    while (!Application::quitRequested() && !platform->closeRequested() && !timeIsUp(o)) {
        double dt = platform->beginFrame();
        if (script && !script->runUntil(Time::unscaledTime() + dt, error)) {
            std::fprintf(stderr, "vornik: %s\n", error.c_str());
            Application::quit(2);
            break;
        }
        engine.frame(dt);
        platform->endFrame();
    }
    if (!o.screenshot.empty()) saveScreenshot(engine, o.screenshot);
    Trace::emit(Trace::state());
    Trace::emit({{"event", "quit"}});
    std::fflush(stdout);
    return Application::exitCode();
}

}  // namespace vk
