#pragma once
// Where frames come from: a real window and clock, or the headless fixed step.
#include <string>

namespace vk {

struct Options;
struct PixelImage;

class Platform {
public:
    virtual ~Platform() = default;
    virtual bool open(const Options& options, std::string& error) = 0;
    /// Reads the platform's events and returns the real seconds the coming frame stands for.
    virtual double beginFrame() = 0;
    /// Shows the frame and paces the loop.
    virtual void endFrame() {}
    virtual bool closeRequested() const { return false; }
    /// Shows the image as the window's icon, where there is a window.
    virtual void setIcon(const PixelImage&) {}
    virtual bool isHeadless() const = 0;
};

/// No window and no audio device: exactly 1/60 s of real time a frame, as fast as it goes.
class HeadlessPlatform final : public Platform {
public:
    bool open(const Options&, std::string&) override { return true; }
    double beginFrame() override { return 1.0 / 60.0; }
    bool isHeadless() const override { return true; }
};

}  // namespace vk
