#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "Wait.h"

namespace engine {

class RoutineScheduler;

// The return type of a routine: `engine::Routine Blink() { ...; co_await Wait::Seconds(1); ... }`.
// A routine does nothing until a component starts it; it then runs to its first wait at once, like a
// call. Awaiting another Routine runs it as a child and resumes when it ends.
class Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        void Suspend(Wait& wait);
        ~promise_type() { delete predicate; }

        // Set by the scheduler when the routine starts.
        RoutineScheduler* scheduler = nullptr;
        std::uint64_t id = 0;
        // The current wait.
        Wait::Kind waitKind = Wait::Kind::NextFrame;
        double waitUntil = 0;
        std::uint64_t waitRoutine = 0;
        std::function<bool()>* predicate = nullptr;
        long long suspendedFrame = 0;
        double suspendedFixedTime = 0;
        bool suspendedAtEndOfFrame = false;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // `co_await Child();` inside a routine. The child's frame moves to the scheduler first, so nothing in
    // the awaiter needs destroying.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

}  // namespace engine
