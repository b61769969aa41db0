#pragma once
// Timed routines as C++20 coroutines: `co_await Wait(1.5f)`, `co_await NextFrame()`.
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/core/Coroutine.h"

namespace vk {

/// What a suspended routine waits for; read by the scheduler.
struct RoutineWait {
    enum class Kind { None, Seconds, NextFrame } kind = Kind::None;
    double until = 0;             ///< scaled time at which a Seconds wait is over
    std::uint64_t afterFrame = 0; ///< the routine resumes only in a later frame than this
};

/// An owning coroutine handle. Starting a routine runs it at once up to its first wait; the
/// scheduler resumes it after that and destroys it when it ends or its owner stops it.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(handle::from_promise(*this)); }
        coro::suspend_never initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        // g++ 12 destroys members of aggregate awaiters twice; awaiters need constructors.
        template <class T>
        T&& await_transform(T&& awaiter) {
            static_assert(!std::is_aggregate_v<std::remove_cvref_t<T>> ||
                              std::is_trivially_destructible_v<std::remove_cvref_t<T>>,
                          "give the awaiter a constructor");
            return std::forward<T>(awaiter);
        }
    };
    using handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    bool done() const { return !h_ || h_.done(); }
    RoutineWait& wait() { return h_.promise().wait; }
    void resume() { h_.resume(); }

private:
    explicit Routine(handle h) : h_(h) {}
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    handle h_;
};

/// Suspends for `seconds` of scaled game time (never resumes while the time scale is 0).
class Wait {
public:
    explicit Wait(double seconds) : seconds_(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::handle h) const noexcept;
    void await_resume() const noexcept {}

private:
    double seconds_;
};

/// Suspends until the next frame's routine step.
class NextFrame {
public:
    NextFrame() {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace vk
