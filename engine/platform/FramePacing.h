#pragma once
// Holds a window's loop to the display's rate: where vsync waits for the display it paces the
// loop and a loose cap only guards; where it does not (no vsync, or a driver that presents at
// once) a cap of the display's interval does.
#include <cstddef>
#include <vector>

namespace vk {

class FramePacing {
public:
    static constexpr std::size_t kProbeFrames = 30;  ///< presents timed to see whether vsync waits
    /// A median present at least this share of the interval means vsync waits.
    static constexpr double kVsyncTrust = 0.75;
    /// With vsync waiting, the cap only guards against a driver that stops waiting (a hidden or
    /// minimised window): slack enough never to fight the vertical blank.
    static constexpr double kVsyncGuard = 0.9;

    FramePacing(double frameSeconds, bool vsync) : frameSeconds_(frameSeconds), vsync_(vsync) {}

    /// Notes the seconds from the end of the previous frame to the end of this one's present;
    /// returns the seconds the frame must last in all before the next one begins.
    double cap(double sincePreviousFrame);
    bool vsyncWaits() const { return vsyncWaits_; }
    double frameSeconds() const { return frameSeconds_; }

private:
    double frameSeconds_;
    bool vsync_;
    bool vsyncWaits_ = false;
    std::size_t presented_ = 0;
    std::vector<double> probe_;
};

}  // namespace vk
