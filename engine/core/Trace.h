#pragma once
// Trace events: one JSON object a line on standard output, for tests and tools.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vk {

class Trace {
public:
    static void enable(bool on) { enabled_ = on; }
    static bool enabled() { return enabled_; }
    /// Writes `event` with the time ("t", unscaled seconds) and frame number added.
    static void emit(nlohmann::ordered_json event);
    /// Layers add their fields to every state event.
    using StateFields = std::function<void(nlohmann::ordered_json&)>;
    static void addStateFields(StateFields fields);
    static nlohmann::ordered_json state();
    static void clearStateFields();

private:
    static inline bool enabled_ = false;
};

}  // namespace vk
