/*
 * Computes a size from whole multiples of the aspect's terms, once in Awake, and requests it.
 */
#include "game/player/Camrea16_9.h"

#include "engine/assets/FieldCodec.h"
#include "engine/render/Screen.h"

Camrea16_9::Resolution Camrea16_9::fit(int screenW, int screenH, int aspectW, int aspectH) {
    if (aspectW <= 0 || aspectH <= 0) return {screenW, screenH};
    int qw = screenW / aspectW, qh = screenH / aspectH;
    // 2560 x 1080 at 16:9 gives 160 and 120: the height limits, and the result is 1920 x 1080.
    if (qw > qh) return {aspectW * qh, screenH};
    if (qh > qw) return {screenW, aspectH * qw};
    // Equal quotients keep the screen's own size even when the divisions dropped a remainder, as
    // 1366 x 768 does with 85 and 85.
    return {screenW, screenH};
}

void Camrea16_9::Awake() {
    Resolution r = fit(vk::Screen::outputWidth(), vk::Screen::outputHeight(), m_width, m_height);
    width = r.width;
    height = r.height;
    vk::Screen::setResolution(width, height, true);
}

namespace {
const bool registered = vk::registerComponent<Camrea16_9>("Camrea16_9", [](vk::TypeBuilder<Camrea16_9>& t) {
    t.field("m_width", &Camrea16_9::m_width).field("m_height", &Camrea16_9::m_height);
});
}  // namespace
