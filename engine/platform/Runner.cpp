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

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "engine/platform/BrowserPage.h"
#endif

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

/// One run of the game, from the open window to the last frame; on the heap, since in a browser
/// it outlives the call that starts it.
class Session {
public:
    explicit Session(const Options& options) : o_(options) {}

    /// Opens the platform and loads the first scenes; 0, or the exit code of the failure.
    int start(const char* executable, const GameSetup& setup) {
        Resources::configure(executableDir(executable));
        Trace::enable(o_.trace);
        if (o_.trace) Log::setListener([](std::string_view line) { Trace::emit({{"event", "log"}, {"text", line}}); });
        if (o_.seed) Random::seed(*o_.seed);

        platform_ = makePlatform(o_);
        std::string error;
        if (!platform_->open(o_, error)) return fail(error, 1);
        std::unique_ptr<Script> scriptFile;
        if (!readScript(o_, scriptFile, error)) return fail(error, 2);
        engine_ = std::make_unique<Engine>();
        if (scriptFile) script_ = &engine_->add<ScriptRunner>(std::move(*scriptFile));
        installSubsystems(*engine_, *platform_, o_);
        Trace::addStateFields(traceEngineState);
        if (!Project::load(engine_->scenes(), error) || (setup && !setup(*engine_, o_, error)) ||
            !loadFirstScenes(*engine_, o_, error))
            return fail(error, 3);
        showIcon(*platform_);
        return 0;
    }

    /// Runs one frame; false once the game is over.
    bool frame() {
        if (Application::quitRequested() || platform_->closeRequested() || timeIsUp(o_)) return false;
        engine_->frame(platform_->beginFrame());
        platform_->endFrame();
        if (!presented_ && !platform_->isHeadless()) {
            // The wall clock at the first frame shown in a window, for measuring start-up from outside.
            presented_ = true;
            auto wall = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch());
            Trace::emit({{"event", "firstFrame"}, {"wall", wall.count()}});
        }
        // A headless session without a time limit ends with its script.
        return !(script_ && script_->finished() && platform_->isHeadless() && !o_.seconds && !o_.frames);
    }

    /// The last screenshot and trace lines; the exit code.
    int finish() {
        if (!o_.screenshot.empty()) saveScreenshot(*engine_, o_.screenshot);
        Trace::emit(Trace::state());
        Trace::emit({{"event", "quit"}});
        std::fflush(stdout);
        return Application::exitCode();
    }

private:
    static int fail(const std::string& error, int code) {
        std::fprintf(stderr, "vornik: %s\n", error.c_str());
        return code;
    }

    Options o_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Engine> engine_;  // after the platform: it is gone before the window closes
    ScriptRunner* script_ = nullptr;
    bool presented_ = false;
};

}  // namespace

int run(const Options& o, const char* executable, const GameSetup& setup) {
    auto session = std::make_unique<Session>(o);
    if (const int failed = session->start(executable, setup)) return failed;
#ifdef __EMSCRIPTEN__
    // The browser draws between frames: each frame returns to it, paced by its animation frames.
    browserPageStarted();
    emscripten_set_main_loop_arg(
        [](void* running) {
            auto* s = static_cast<Session*>(running);
            if (s->frame()) return;
            emscripten_cancel_main_loop();
            const int code = s->finish();
            delete s;
            browserPageFinished(code);
        },
        session.release(), 0, true);
    return 0;  // not reached: the browser owns the loop
#else
    while (session->frame()) {
    }
    return session->finish();
#endif
}

}  // namespace vk
