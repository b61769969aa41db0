#pragma once
// The desktop platform: an SDL window and renderer, the event pump, real frame time and pacing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/FramePacing.h"
#include "engine/platform/Platform.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace vk {

class SdlPlatform final : public Platform {
public:
    SdlPlatform() = default;
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    /// Opens a resizable window of the options' size and its renderer (accelerated if possible,
    /// software otherwise). Without a display it fails with a message that suggests --headless.
    bool open(const Options& options, std::string& error) override;
    /// Pumps the events (quit, resize, F11 and Alt+Enter) and hands each to the event handlers;
    /// returns the real seconds since the previous frame began.
    double beginFrame() override;
    /// Presents the frame and holds the loop to the display's rate: vsync does it where it waits
    /// (timed over the presents after the first), a frame cap does it where it does not.
    void endFrame() override;
    bool closeRequested() const override { return closeRequested_; }
    void setIcon(const PixelImage& image) override;
    bool isHeadless() const override { return false; }

    /// Every event the pump reads is handed to these, in the order they were added.
    void addEventHandler(std::function<void(const SDL_Event&)> handler);
    /// Full screen on the desktop's own resolution, or back to the window.
    void setFullScreen(bool on);
    bool fullScreen() const { return fullScreen_; }

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    /// The renderer's driver name ("opengl", "software", ...).
    std::string rendererName() const;
    /// How the loop is held to the display's rate.
    const FramePacing& pacing() const { return pacing_; }

private:
    bool createRenderer(std::string& error);
    void handle(const SDL_Event& event);
    void pace();
    double displayFrameSeconds() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
    bool closeRequested_ = false;
    bool fullScreen_ = false;
    int windowedW_ = 0, windowedH_ = 0;  ///< the window's size before it went full screen
    bool vsync_ = false;              ///< the renderer was granted vsync
    FramePacing pacing_{1.0 / 60.0, false};
    std::uint64_t lastBegin_ = 0;     ///< performance counter at the previous beginFrame
    std::uint64_t lastPresent_ = 0;   ///< performance counter after the previous present
    std::vector<std::function<void(const SDL_Event&)>> handlers_;
};

}  // namespace vk
