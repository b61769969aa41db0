/*
 * Keeps a bounded history of debug lines and passes each new one to the listener, if one is set.
 */
#include "engine/core/Log.h"

namespace vk {
namespace {
constexpr std::size_t kKeep = 4096;
std::vector<std::string>& history() {
    static std::vector<std::string> h;
    return h;
}
Log::Listener& listener() {
    static Log::Listener l;
    return l;
}
}  // namespace

void Log::debug(std::string_view text) {
    auto& h = history();
    // The oldest line goes first, so the history never exceeds 4096.
    if (h.size() >= kKeep) h.erase(h.begin());
    h.emplace_back(text);
    if (listener()) listener()(text);
}

const std::vector<std::string>& Log::lines() { return history(); }
void Log::setListener(Listener l) { listener() = std::move(l); }
void Log::clear() { history().clear(); }

}  // namespace vk
