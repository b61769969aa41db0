#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"

namespace vk {
namespace {

// Scaled time is summed frame by frame; a tolerance keeps a 1.5 s wait from ending a frame late.
constexpr double kTimeEpsilon = 1e-9;

bool isDue(const RoutineWait& w) {
    if (Time::frameCount() <= w.afterFrame) return false;
    switch (w.kind) {
        case RoutineWait::Kind::NextFrame: return true;
        case RoutineWait::Kind::Seconds: return Time::time() + kTimeEpsilon >= w.until;
        case RoutineWait::Kind::None: return true;
    }
    return true;
}

}  // namespace

void Wait::await_suspend(Routine::handle h) const noexcept {
    h.promise().wait = {RoutineWait::Kind::Seconds, Time::time() + seconds_, Time::frameCount()};
}

void NextFrame::await_suspend(Routine::handle h) const noexcept {
    h.promise().wait = {RoutineWait::Kind::NextFrame, 0, Time::frameCount()};
}

void RoutineScheduler::add(Behaviour& owner, Routine routine, bool isInvoke) {
    if (routine.done()) return;  // ran to its end before its first wait
    entries_.push_back({std::move(routine), Ref<Behaviour>(&owner), isInvoke, false});
}

void RoutineScheduler::resumeDue() {
    resuming_ = true;
    // Routines started while resuming are appended and first run next frame.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.stopped || !e.owner) {
            e.stopped = true;
            continue;
        }
        if (!isDue(e.routine.wait())) continue;
        e.routine.resume();
        // `e` may dangle now: the routine may have started others and grown the vector.
        Entry& after = entries_[i];
        if (after.routine.done()) after.stopped = true;
    }
    resuming_ = false;
    sweep();
}

void RoutineScheduler::stop(const Behaviour& owner, bool invokesOnly) {
    for (Entry& e : entries_)
        if (e.owner.get() == &owner && (!invokesOnly || e.isInvoke)) e.stopped = true;
    if (!resuming_) sweep();
}

void RoutineScheduler::clear() {
    for (Entry& e : entries_) e.stopped = true;
    if (!resuming_) sweep();
}

void RoutineScheduler::sweep() {
    std::erase_if(entries_, [](const Entry& e) { return e.stopped; });
}

}  // namespace vk
