/*
 * Runs a flash as a routine that first asks the limiter for a place, then either cuts to the flash
 * colour and back or fades both ways.
 */
#include "game/props/ScreenFlash.h"

#include "engine/assets/FieldCodec.h"
#include "engine/ui/Image.h"
#include "game/props/FlashLimiter.h"

void ScreenFlash::Start() {
    // Taken once here, so a flash that overlaps another never records the flash colour as the
    // resting one.
    if (img) defaultColor = img->color;
}

void ScreenFlash::FlashScreen() { startRoutine(Flash()); }

vk::Routine ScreenFlash::Flash() {
    if (!FlashLimiter::tryStart()) co_return;
    if (FlashLimiter::reduced()) {
        // A soft rise to a quarter of the flash and back, in the flash's own time.
        startRoutine(fadeImage(img, FlashLimiter::capped(flashColor), time / 2));
        // With a time of 0.2, the rise and the fall take 0.1 seconds each.
        co_await vk::Wait(time / 2);
        startRoutine(fadeImage(img, defaultColor, time / 2));
        co_return;
    }
    if (img) img->color = flashColor;
    co_await vk::Wait(time);
    if (img) img->color = defaultColor;
}

namespace {
const bool registered = vk::registerComponent<ScreenFlash>("ScreenFlash", [](vk::TypeBuilder<ScreenFlash>& t) {
    t.field("img", &ScreenFlash::img).field("time", &ScreenFlash::time).field("flashColor", &ScreenFlash::flashColor);
    t.operation("FlashScreen", &ScreenFlash::FlashScreen);
});
}  // namespace
