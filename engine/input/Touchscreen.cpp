/*
 * Turns touch changes into a list of current fingers and a log of the changes applied. beginStep
 * has to run before a frame's events, since it clears the log and retires finished touches.
 */
#include "engine/input/Touchscreen.h"

#include <algorithm>
#include <utility>

namespace vk {
namespace {

bool isOver(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

}  // namespace

void Touchscreen::beginStep() {
    // Erased before the phases are reset, which would turn ended touches back into stationary
    // ones.
    std::erase_if(touches_, [](const Touch& t) { return isOver(t.phase); });
    for (Touch& t : touches_) t.phase = TouchPhase::Stationary;
    events_.clear();
}

void Touchscreen::apply(const TouchEvent& event) {
    Touch* touch = findMutable(event.id);
    if (event.phase == TouchPhase::Began) {
        // A known id is restarted in place, even one that ended this frame, so ids stay unique in
        // the list.
        if (!touch) touch = &touches_.emplace_back();
        *touch = Touch{event.id, event.position, event.position, TouchPhase::Began};
    } else if (!touch || isOver(touch->phase)) {
        // Ignored changes stay out of events_ too.
        return;
    } else {
        touch->position = event.position;
        // A touch that began this frame keeps saying so until it ends.
        if (isOver(event.phase) || touch->phase != TouchPhase::Began) touch->phase = event.phase;
    }
    events_.push_back(event);
}

const Touch* Touchscreen::find(std::int64_t id) const {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == id; });
    return it == touches_.end() ? nullptr : &*it;
}

Touch* Touchscreen::findMutable(std::int64_t id) {
    return const_cast<Touch*>(std::as_const(*this).find(id));
}

}  // namespace vk
