#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "AsyncOperation.h"
#include "Coroutine.h"

namespace engine {

// What a routine can `co_await`: Wait::Seconds(1.5), Wait::NextFrame(), Wait::Until(predicate), ...
// Kept trivially destructible on purpose: g++ 12 can destroy temporaries inside `co_await` twice, so a
// predicate lives on the heap and is handed to the routine's promise when it suspends.
class Wait {
public:
    enum class Kind { NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, FixedStep, Until, While, Routine };

    static Wait NextFrame() { return Wait(Kind::NextFrame); }
    static Wait Seconds(double seconds) { return Wait(Kind::ScaledSeconds, seconds); }
    static Wait Realtime(double seconds) { return Wait(Kind::RealSeconds, seconds); }
    static Wait EndOfFrame() { return Wait(Kind::EndOfFrame); }
    static Wait FixedStep() { return Wait(Kind::FixedStep); }
    static Wait Until(std::function<bool()> predicate) { return Wait(Kind::Until, 0, std::move(predicate)); }
    static Wait While(std::function<bool()> predicate) { return Wait(Kind::While, 0, std::move(predicate)); }
    static Wait For(std::shared_ptr<const AsyncOperation> operation);
    static Wait For(Coroutine routine);

    Kind GetKind() const { return kind_; }
    double Seconds() const { return seconds_; }
    std::uint64_t RoutineId() const { return routineId_; }
    // Hands the predicate over to the caller, who then owns it.
    std::function<bool()>* TakePredicate() { return std::exchange(predicate_, nullptr); }

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) noexcept {
        handle.promise().Suspend(*this);
    }
    void await_resume() const noexcept {}

private:
    explicit Wait(Kind kind, double seconds = 0, std::function<bool()> predicate = {})
        : kind_(kind),
          seconds_(seconds),
          predicate_(predicate ? new std::function<bool()>(std::move(predicate)) : nullptr) {}

    Kind kind_;
    double seconds_ = 0;
    std::function<bool()>* predicate_ = nullptr;
    std::uint64_t routineId_ = 0;
};

inline Wait Wait::For(std::shared_ptr<const AsyncOperation> operation) {
    return Until([operation = std::move(operation)] { return !operation || operation->IsDone(); });
}

inline Wait Wait::For(Coroutine routine) {
    Wait wait(Kind::Routine);
    wait.routineId_ = routine.Id();
    return wait;
}

}  // namespace engine
