#pragma once

#include <cstdint>
#include <vector>

#include "Coroutine.h"
#include "Ref.h"
#include "Routine.h"

namespace engine {

class Clock;
class Component;

// Runs the routines of one world. Each routine belongs to a component and ends with it; waits are
// checked once per frame in the routine phase, after the fixed steps, or at the end of the frame.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    Coroutine Start(Component& owner, Routine routine);
    void Stop(Coroutine routine);
    void StopAll(const Component& owner);
    bool IsRunning(Coroutine routine) const;
    std::size_t RunningCount() const;

    void RunFramePhase();
    void RunFixedStepPhase();
    void RunEndOfFramePhase();

    // Used by a parent routine's `co_await Child()`: true when the parent must suspend.
    bool StartChild(Routine::Handle parent, Routine::Handle child);
    // Stamps when and where a routine began to wait.
    void OnSuspend(Routine::promise_type& promise, double seconds);

private:
    struct Entry {
        std::uint64_t id = 0;
        Ref<Component> owner;
        Routine::Handle handle;
        std::uint64_t parent = 0;  // a parent waiting on this routine
        bool running = false;
        bool stopRequested = false;
    };
    enum class Phase { Frame, FixedStep, EndOfFrame };

    std::uint64_t Add(Component& owner, Routine::Handle handle, std::uint64_t parent);
    Entry* Find(std::uint64_t id);
    const Entry* Find(std::uint64_t id) const;
    bool IsDue(const Entry& entry, Phase phase) const;
    void Resume(std::uint64_t id);
    void Finish(std::uint64_t id);
    void Kill(Entry& entry);
    void RunPhase(Phase phase);
    void Compact();

    const Clock& clock_;
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    int running_ = 0;
    bool inEndOfFrame_ = false;
};

}  // namespace engine
