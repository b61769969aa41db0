#pragma once
// Runs the routines of every behaviour: resumes those whose wait is over, drops the stopped.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace vk {

class Behaviour;

class RoutineScheduler {
public:
    void add(Behaviour& owner, Routine routine, bool isInvoke);
    /// Step 6 of the frame: resumes due routines, in the order they were started.
    void resumeDue();
    /// Stops the routines of `owner` (only its delayed calls when `invokesOnly`).
    void stop(const Behaviour& owner, bool invokesOnly = false);
    void clear();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Routine routine;
        Ref<Behaviour> owner;
        bool isInvoke = false;
        bool stopped = false;
    };
    void sweep();
    std::vector<Entry> entries_;
    bool resuming_ = false;
};

}  // namespace vk
