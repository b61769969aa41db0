#include "engine/platform/SdlPlatform.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/Application.h"
#include "engine/platform/Options.h"
#include "engine/render/Screen.h"

namespace vk {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kVsyncProbeFrames = 30;        ///< presents timed before trusting vsync
/// Frames quicker than this on average mean vsync is missing or faster than the game runs (the
/// camera's follow step is per frame, so the game is tuned for 60).
constexpr double kVsyncFastestSeconds = 1.0 / 75.0;
constexpr const char* kNoDisplayHint =
    " (no display? run with --headless, or under a virtual display such as: xvfb-run vornik)";

double secondsBetween(std::uint64_t from, std::uint64_t to) {
    return double(to - from) / double(SDL_GetPerformanceFrequency());
}

/// Drivers that open windows nobody can see.
bool isInvisible(const char* driver) { return std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0; }

bool isToggleKey(const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
    SDL_Keycode k = e.key.keysym.sym;
    bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
    return k == SDLK_F11 || (alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER));
}

}  // namespace

SdlPlatform::~SdlPlatform() {
    Screen::setFullScreenHandler(nullptr);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlPlatform::open(const Options& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start the video: ") + SDL_GetError() + kNoDisplayHint;
        return false;
    }
    videoStarted_ = true;
    // SDL falls back to drivers whose windows show nothing: refuse them rather than play blind.
    if (const char* driver = SDL_GetCurrentVideoDriver(); driver && isInvisible(driver)) {
        bool asked = std::getenv("SDL_VIDEODRIVER") != nullptr;
        error = std::string("the \"") + driver + "\" video driver opens no real window" +
                (asked ? " (SDL_VIDEODRIVER asks for it; set it to x11 or unset it)" : "") + kNoDisplayHint;
        return false;
    }
#ifdef __EMSCRIPTEN__
    // The canvas follows the page's size in CSS pixels and draws at the device's pixel ratio.
    constexpr Uint32 kWindowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#else
    constexpr Uint32 kWindowFlags = SDL_WINDOW_RESIZABLE;
#endif
    window_ = SDL_CreateWindow("Vornik", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, kWindowFlags);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError() + kNoDisplayHint;
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
    if (!createRenderer(error)) return false;
    // On a desktop the player owns the window: the command line and F11 or Alt+Enter decide, and
    // a scene's wish for full screen (the screen fit asks at every scene start) is not followed.
    Screen::setFullScreenHandler(nullptr);
    Screen::noteFullScreen(false);
    if (options.fullScreen) setFullScreen(true);
    lastBegin_ = lastPresent_ = SDL_GetPerformanceCounter();
    return true;
}

bool SdlPlatform::createRenderer(std::string& error) {
    renderer_ = SDL_CreateRenderer(window_, -1,
                                   SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    SDL_RendererInfo info{};
    if (renderer_ && (SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_TARGETTEXTURE))) {
        SDL_DestroyRenderer(renderer_);  // the world pass needs render targets
        renderer_ = nullptr;
    }
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    SDL_GetRendererInfo(renderer_, &info);
    capFrames_ = !(info.flags & SDL_RENDERER_PRESENTVSYNC);
    return true;
}

std::string SdlPlatform::rendererName() const {
    SDL_RendererInfo info{};
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name) return "";
    return info.name;
}

void SdlPlatform::addEventHandler(std::function<void(const SDL_Event&)> handler) {
    handlers_.push_back(std::move(handler));
}

double SdlPlatform::beginFrame() {
    Application::setHiddenBeforeFrame(false);
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    std::uint64_t now = SDL_GetPerformanceCounter();
    double seconds = lastBegin_ ? secondsBetween(lastBegin_, now) : kFrameSeconds;
    lastBegin_ = now;
    return seconds;
}

void SdlPlatform::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) closeRequested_ = true;
#ifdef __EMSCRIPTEN__
    // The page went to the background (another tab, another app on a phone).
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_HIDDEN)
        Application::setHiddenBeforeFrame(true);
#endif
    if (isToggleKey(event)) {
        // The key toggles the screen only: its Enter must not also submit the selected button.
        setFullScreen(!fullScreen_);
        return;
    }
    for (const auto& handler : handlers_) handler(event);
}

void SdlPlatform::setFullScreen(bool on) {
    if (!window_ || on == fullScreen_) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        SDL_Log("vornik: cannot change full screen: %s", SDL_GetError());
        return;
    }
    fullScreen_ = on;
    Screen::noteFullScreen(on);
}

void SdlPlatform::endFrame() {
    if (renderer_) SDL_RenderPresent(renderer_);
#ifndef __EMSCRIPTEN__
    pace();  // in a browser its animation frames pace the loop
#endif
}

void SdlPlatform::pace() {
    std::uint64_t now = SDL_GetPerformanceCounter();
    double since = secondsBetween(lastPresent_, now);
    if (!capFrames_ && measuredFrames_ < kVsyncProbeFrames) {
        // Some drivers grant vsync and then present at once (virtual displays, hidden windows),
        // and fast displays wait less than a 60th: either way the cap takes over.
        measuredSeconds_ += since;
        if (++measuredFrames_ == kVsyncProbeFrames && measuredSeconds_ / kVsyncProbeFrames < kVsyncFastestSeconds)
            capFrames_ = true;
    }
    if (capFrames_ && since < kFrameSeconds) {
        auto ms = static_cast<Uint32>((kFrameSeconds - since) * 1000.0);
        if (ms > 0) SDL_Delay(ms);
        while (secondsBetween(lastPresent_, SDL_GetPerformanceCounter()) < kFrameSeconds) {
        }
        now = SDL_GetPerformanceCounter();
    }
    lastPresent_ = now;
}

}  // namespace vk
