#pragma once
// An event that handlers subscribe to and unsubscribe from by token. Emitting is safe while
// handlers subscribe, unsubscribe or destroy the signal's owner.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vk {

/// Identifies one subscription; hand it back to unsubscribe. A default token names none.
struct HandlerToken {
    std::uint64_t id = 0;
    bool valid() const { return id != 0; }
    constexpr bool operator==(const HandlerToken&) const = default;
};

namespace detail {
/// Tokens are unique across all signals, so a token handed to the wrong signal removes nothing.
inline std::uint64_t nextHandlerTokenId() {
    static std::uint64_t next = 0;
    return ++next;
}
}  // namespace detail

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    /// Handlers not yet reached by an emit in progress are skipped once the signal is gone.
    ~Signal() { clear(); }

    /// Adds a handler, called after those added before it.
    HandlerToken subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>(Slot{detail::nextHandlerTokenId(), std::move(handler), true});
        slots_.push_back(slot);
        return {slot->id};
    }
    /// Removes a handler; a removal during an emit also skips it in that emit. False if unknown.
    bool unsubscribe(HandlerToken token) {
        auto it = std::find_if(slots_.begin(), slots_.end(), [&](auto& s) { return s->id == token.id; });
        if (it == slots_.end()) return false;
        (*it)->live = false;
        slots_.erase(it);
        return true;
    }
    /// Removes every handler.
    void clear() {
        for (auto& s : slots_) s->live = false;
        slots_.clear();
    }
    std::size_t handlerCount() const { return slots_.size(); }

    /// Calls every handler. Works from a copy of the list, so the signal may die during the call.
    void emit(Args... args) const {
        auto snapshot = slots_;
        for (auto& slot : snapshot)
            if (slot->live) slot->handler(args...);
    }

private:
    struct Slot {
        std::uint64_t id;
        Handler handler;
        bool live;
    };
    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace vk
