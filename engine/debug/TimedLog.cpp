/*
 * Logs a text once at start and, given a positive interval, goes on logging numbered copies from a
 * routine.
 */
#include "engine/debug/TimedLog.h"

#include "engine/assets/FieldCodec.h"
#include "engine/core/Log.h"

namespace vk {
namespace {
const bool registered = registerComponent<TimedLog>("TimedLog", [](TypeBuilder<TimedLog>& t) {
    t.field("text", &TimedLog::text).field("repeat", &TimedLog::repeat);
});
}  // namespace

void TimedLog::Start() {
    Log::debug(text);
    if (repeat > 0) startRoutine(repeatLines());
}

Routine TimedLog::repeatLines() {
    // With text "tick" the lines read "tick 1", "tick 2" and so on.
    for (int n = 1;; ++n) {
        co_await Wait(repeat);
        Log::debug(text + " " + std::to_string(n));
    }
}

}  // namespace vk
