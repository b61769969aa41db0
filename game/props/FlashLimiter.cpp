#include "game/props/FlashLimiter.h"

#include "engine/core/Time.h"

bool FlashLimiter::tryStart() {
    const double now = vk::Time::unscaledTime();
    while (!starts_.empty() && starts_.front() <= now - kWindow) starts_.pop_front();
    if (static_cast<int>(starts_.size()) >= kMaxPerWindow) return false;
    starts_.push_back(now);
    return true;
}
