/*
 * Translates SDL mouse and finger events into pointer calls on the interface system. Positions are
 * first scaled to the pixels of the event's window and then mapped to the screen. A finger's small
 * id is assigned at its down, looked up for its motions and freed after its up, so the map holds
 * just the fingers now touching.
 */
#include "engine/ui/SdlPointer.h"

#include <algorithm>

#include <SDL.h>

#include "engine/render/Screen.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/UiEvents.h"

namespace vk {
namespace {

/// SDL's mouse buttons as the interface's: 0 left, 1 right, 2 middle; -1 for the others.
int buttonOf(Uint8 sdlButton) {
    // The interface numbers right before middle, unlike SDL, so the values cannot simply be
    // shifted by one.
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

/// A window's size in the units of its mouse events, and in drawable pixels. Without a
/// window (events made up by tests) both are the viewport's.
struct WindowSize {
    float pointsW, pointsH, pixelsW, pixelsH;
};

WindowSize windowSize(Uint32 windowId) {
    float w = float(Screen::width()), h = float(Screen::height());
    WindowSize size{w, h, w, h};
    if (SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr) {
        int pw = 0, ph = 0, ow = 0, oh = 0;
        SDL_GetWindowSize(window, &pw, &ph);
        SDL_GetWindowSizeInPixels(window, &ow, &oh);
        // Taken only when all four sizes are positive: fromMouse divides by the point size, and a
        // zero there would spoil the position. Otherwise the viewport's size stands.
        if (pw > 0 && ph > 0 && ow > 0 && oh > 0) size = {float(pw), float(ph), float(ow), float(oh)};
    }
    return size;
}

Vec2 fromMouse(Uint32 windowId, int x, int y) {
    WindowSize s = windowSize(windowId);
    // In a window 800 points and 1600 pixels wide, x = 400 becomes 400 * 1600 / 800 = 800.
    return Screen::outputToScreen({x * s.pixelsW / s.pointsW, y * s.pixelsH / s.pointsH});
}

Vec2 fromFinger(const SDL_TouchFingerEvent& f) {
    WindowSize s = windowSize(f.windowID);
    // Finger positions are fractions of the window, so 0.25 across 1600 pixels is 400.
    return Screen::outputToScreen({f.x * s.pixelsW, f.y * s.pixelsH});
}

}  // namespace

int SdlPointer::fingerId(std::int64_t sdlFinger, bool starting) {
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
    // A motion or up from a finger whose down was not seen gets no id, and the caller skips it.
    if (!starting) return -1;
    // Counts up to the first id not in use: with 0 and 2 taken, the new finger gets 1.
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; })) ++id;
    fingers_[sdlFinger] = id;
    return id;
}

bool SdlPointer::handle(const SDL_Event& event, InterfaceSystem& ui) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                ui.pointerMove(kMouseLeftPointer, fromMouse(event.motion.windowID, event.motion.x, event.motion.y));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int button = buttonOf(event.button.button);
            // Skipped events still return true, since they are pointer events and the caller
            // should not take them for something else.
            if (event.button.which == SDL_TOUCH_MOUSEID || button < 0) return true;
            Vec2 at = fromMouse(event.button.windowID, event.button.x, event.button.y);
            if (event.type == SDL_MOUSEBUTTONDOWN) ui.pointerDown(kMouseLeftPointer, at, button);
            else ui.pointerUp(kMouseLeftPointer, at, button);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            int id = fingerId(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (id < 0) return true;
            Vec2 at = fromFinger(event.tfinger);
            if (event.type == SDL_FINGERDOWN) {
                ui.pointerDown(id, at);
            } else if (event.type == SDL_FINGERMOTION) {
                ui.pointerMove(id, at);
            } else {
                ui.pointerUp(id, at);
                // The id is freed only after the up is delivered; a later finger may then reuse
                // it.
                fingers_.erase(event.tfinger.fingerId);
            }
            return true;
        }
        default: return false;
    }
}

}  // namespace vk
