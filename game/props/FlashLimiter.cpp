/*
 * Limits how often flashes start, softens them while the option is on, and fades images frame by
 * frame.
 */
#include "game/props/FlashLimiter.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/options/GameOptions.h"

bool FlashLimiter::tryStart() {
    // With flashes at 0.0, 0.3 and 0.6, one at 0.9 is refused; at 1.0 the first has expired and a
    // new one is counted.
    const double now = vk::Time::unscaledTime();
    while (!starts_.empty() && starts_.front() <= now - kWindow) starts_.pop_front();
    if (static_cast<int>(starts_.size()) >= kMaxPerWindow) return false;
    starts_.push_back(now);
    return true;
}

bool FlashLimiter::reduced() { return GameOptions::reduceFlashing(); }

vk::Color FlashLimiter::capped(vk::Color flash) {
    if (reduced()) flash.a *= kReducedShare;
    return flash;
}

float FlashLimiter::lampSpell(float seconds) { return reduced() ? std::max(seconds, kLampSpell) : seconds; }

vk::Routine fadeImage(vk::Ref<vk::Image> img, vk::Color to, float seconds) {
    if (!img) co_return;
    const vk::Color from = img->color;
    for (float t = 0; t < seconds; t += vk::Time::deltaTime()) {
        // The image is checked again after each wait, since it may have gone meanwhile.
        if (!img) co_return;
        float k = vk::clamp01(t / seconds);
        img->color = {vk::lerp(from.r, to.r, k), vk::lerp(from.g, to.g, k), vk::lerp(from.b, to.b, k),
                      vk::lerp(from.a, to.a, k)};
        co_await vk::NextFrame();
    }
    // The loop ends short of the full share, so the exact target is set here.
    if (img) img->color = to;
}
