/*
 * Keeps one process-wide list of recorded calls and registers Spy by name with the engine,
 * exposing its label and Ping.
 */
#include "support/Spy.h"

#include <algorithm>

#include "engine/assets/FieldCodec.h"

namespace vktest {

std::vector<std::string>& calls() {
    static std::vector<std::string> c;
    return c;
}

// The list outlives each test, so old entries stay until cleared.
void clearCalls() { calls().clear(); }

int countOf(const std::string& entry) {
    return static_cast<int>(std::count(calls().begin(), calls().end(), entry));
}

namespace {
const bool spyRegistered = vk::registerComponent<Spy>("Spy", [](vk::TypeBuilder<Spy>& t) {
    t.field("label", &Spy::label);
    t.operation("Ping", &Spy::Ping);
});
}  // namespace

}  // namespace vktest
