#include "engine/platform/FramePacing.h"

#include <algorithm>

namespace vk {

double FramePacing::cap(double sincePreviousFrame) {
    // The first interval holds the start-up, so the probe begins after the first present; the
    // median keeps a stray slow or quick frame from deciding it.
    if (presented_++ > 0 && probe_.size() < kProbeFrames) {
        probe_.push_back(sincePreviousFrame);
        if (probe_.size() == kProbeFrames) {
            auto middle = probe_.begin() + kProbeFrames / 2;
            std::nth_element(probe_.begin(), middle, probe_.end());
            vsyncWaits_ = vsync_ && *middle >= kVsyncTrust * frameSeconds_;
        }
    }
    return vsyncWaits_ ? kVsyncGuard * frameSeconds_ : frameSeconds_;
}

}  // namespace vk
