/*
 * Stamps events with clock values and prints them as single lines, and builds state events by
 * running the registered providers in order.
 */
#include "engine/core/Trace.h"

#include <cstdio>

#include "engine/core/Time.h"

namespace vk {
namespace {
std::vector<Trace::StateFields>& providers() {
    static std::vector<Trace::StateFields> p;
    return p;
}
}  // namespace

void Trace::emit(nlohmann::ordered_json event) {
    if (!enabled_) return;
    event["t"] = Time::unscaledTime();
    event["frame"] = Time::frameCount();
    // Invalid UTF-8 is replaced here; the default handler would throw.
    std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

void Trace::addStateFields(StateFields fields) { providers().push_back(std::move(fields)); }
void Trace::clearStateFields() { providers().clear(); }

nlohmann::ordered_json Trace::state() {
    nlohmann::ordered_json s = {{"event", "state"}};
    // Each provider edits the same object, so later ones see earlier fields.
    for (auto& p : providers()) p(s);
    return s;
}

}  // namespace vk
