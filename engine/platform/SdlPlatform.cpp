#include "engine/platform/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/platform/Options.h"
#include "engine/render/PixelArt.h"
#include "engine/render/Screen.h"

namespace vk {
namespace {

constexpr double kDefaultFrameSeconds = 1.0 / 60.0;  ///< when the display does not say its rate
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

/// True on a Linux desktop without any GPU device node: GL there can only be a CPU rasteriser,
/// so there is no point paying for a GL context to find that out.
bool obviouslyNoGpu() {
#ifdef __linux__
    const char* driver = SDL_GetCurrentVideoDriver();
    bool desktop = driver && (std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "wayland") == 0);
    std::error_code ec;
    return desktop && !std::filesystem::exists("/dev/dri", ec);
#else
    return false;
#endif
}

/// True when the renderer is GL on a rasteriser that runs on the CPU.
bool drawsOnTheCpu(const SDL_RendererInfo& info) {
    if (!info.name || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    std::string renderer(reinterpret_cast<const char*>(name));
    for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader"})
        if (renderer.find(cpu) != std::string::npos) return true;
    return false;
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
    pacing_ = FramePacing(displayFrameSeconds(), vsync_);
    lastBegin_ = lastPresent_ = SDL_GetPerformanceCounter();
    return true;
}

bool SdlPlatform::createRenderer(std::string& error) {
    // SDL_RENDER_DRIVER, when set, is the user's choice and SDL follows it as it stands.
    bool chooseForUs = std::getenv("SDL_RENDER_DRIVER") == nullptr;
    if (!chooseForUs || !obviouslyNoGpu()) {
        renderer_ = SDL_CreateRenderer(window_, -1,
                                       SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
        SDL_RendererInfo info{};
        bool unusable = renderer_ && (SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_TARGETTEXTURE));
        // A GL driver that draws on the CPU (Mesa's llvmpipe) costs several times what SDL's own
        // software renderer does for the same picture.
        if (renderer_ && !unusable && chooseForUs && drawsOnTheCpu(info)) unusable = true;
        if (unusable) {
            SDL_DestroyRenderer(renderer_);  // the world pass needs render targets
            renderer_ = nullptr;
        }
    }
    if (!renderer_) {
        // Straight into the window's own pixels: a GL texture in between only adds copies.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer_) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    return true;
}

std::string SdlPlatform::rendererName() const {
    SDL_RendererInfo info{};
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name) return "";
    return info.name;
}

void SdlPlatform::setIcon(const PixelImage& image) {
    if (!window_ || image.rgba.empty()) return;
    // SDL copies the pixels into the window's icon: the surface may point at the image.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.rgba.data()),
                                                              image.width, image.height, 32, image.width * 4,
                                                              SDL_PIXELFORMAT_RGBA8888);
    if (!surface) return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void SdlPlatform::addEventHandler(std::function<void(const SDL_Event&)> handler) {
    handlers_.push_back(std::move(handler));
}

double SdlPlatform::beginFrame() {
    Application::setHiddenBeforeFrame(false);
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    std::uint64_t now = SDL_GetPerformanceCounter();
    double seconds = lastBegin_ ? secondsBetween(lastBegin_, now) : pacing_.frameSeconds();
    lastBegin_ = now;
    return seconds;
}

void SdlPlatform::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) closeRequested_ = true;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::setFocus(false);
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::setFocus(true);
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
    if (on) SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        SDL_Log("vornik: cannot change full screen: %s", SDL_GetError());
        return;
    }
    // Back in a window, SDL keeps the full-screen size until the window system reports a resize,
    // which never comes where nothing manages the windows: the window's pixels would be drawn at
    // the display's size and cropped. Asking for the windowed size again makes SDL read the
    // window's real size and drop its stale surface.
#ifndef __EMSCRIPTEN__
    if (!on && windowedW_ > 0 && windowedH_ > 0) SDL_SetWindowSize(window_, windowedW_, windowedH_);
#endif  // in a browser the canvas follows the page instead
    fullScreen_ = on;
    Screen::noteFullScreen(on);
}

void SdlPlatform::endFrame() {
    if (renderer_) SDL_RenderPresent(renderer_);
#ifndef __EMSCRIPTEN__
    pace();  // in a browser its animation frames pace the loop
#endif
}

double SdlPlatform::displayFrameSeconds() const {
    SDL_DisplayMode mode{};
    if (window_ && SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) return 1.0 / mode.refresh_rate;
    return kDefaultFrameSeconds;
}

void SdlPlatform::pace() {
    std::uint64_t now = SDL_GetPerformanceCounter();
    const double since = secondsBetween(lastPresent_, now);
    double cap = pacing_.cap(since);
    if (double left = cap - since; left > 0) {
        auto ms = static_cast<Uint32>(left * 1000.0);
        if (ms > 1) SDL_Delay(ms - 1);  // sleep most of it, then wait the rest exactly
        while (secondsBetween(lastPresent_, SDL_GetPerformanceCounter()) < cap) {
        }
        now = SDL_GetPerformanceCounter();
    }
    lastPresent_ = now;
}

}  // namespace vk
