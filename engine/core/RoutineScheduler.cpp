/*
 * Drives coroutines kept in a list of entries. Start registers a routine and runs it to its first
 * wait; Suspend and OnSuspend record that wait in the promise, and the three phase calls later
 * test it with IsDue and resume what is due. A child started by co_await gets its own entry, and
 * Finish resumes the parent when it ends. Entries are looked up by id because the list may grow
 * while a routine runs, and ended ones stay as empty slots until Compact, so indexes hold during a
 * pass.
 */
#include "RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "Clock.h"
#include "Component.h"
#include "Log.h"

namespace engine {
namespace {
// Absorbs floating-point rounding, so a wait is not put off a frame by a tiny shortfall.
constexpr double kTimeSlack = 1e-9;
}

// After this returns the routine goes to its final suspend point, so Resume finishes it as usual
// and a waiting parent continues.
void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine stopped by an exception");
    }
}

void Routine::promise_type::Suspend(Wait& wait) {
    // The promise owns the predicate, so the previous wait's one is freed before the next is
    // stored.
    delete predicate;
    predicate = wait.TakePredicate();
    waitKind = wait.GetKind();
    waitRoutine = wait.RoutineId();
    waitUntil = 0;
    if (scheduler) scheduler->OnSuspend(*this, wait.Seconds());
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    auto* scheduler = parent.promise().scheduler;
    if (!scheduler) {
        // The awaiter holds the released frame and no scheduler will take it over, so it is
        // destroyed here; false lets the parent continue.
        child.destroy();
        return false;
    }
    return scheduler->StartChild(parent, child);
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : entries_) {
        if (entry.handle) entry.handle.destroy();
    }
}

std::uint64_t RoutineScheduler::Add(Component& owner, Routine::Handle handle, std::uint64_t parent) {
    const std::uint64_t id = nextId_++;
    handle.promise().scheduler = this;
    handle.promise().id = id;
    entries_.push_back(Entry{id, Ref<Component>(&owner), handle, parent, false, false});
    return id;
}

Coroutine RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    // Parent id 0 means no parent, as ids start at 1.
    const std::uint64_t id = Add(owner, handle, 0);
    Resume(id);
    return Coroutine(id);
}

void RoutineScheduler::OnSuspend(Routine::promise_type& promise, double seconds) {
    promise.suspendedFrame = clock_.FrameCount();
    promise.suspendedFixedTime = clock_.FixedTime();
    promise.suspendedAtEndOfFrame = inEndOfFrame_;
    // Negative waits count as zero, and IsDue still asks for a later frame. At time 10, a wait of
    // 1.5 sets waitUntil to 11.5.
    if (promise.waitKind == Wait::Kind::ScaledSeconds) {
        promise.waitUntil = clock_.Time() + std::max(seconds, 0.0);
    } else if (promise.waitKind == Wait::Kind::RealSeconds) {
        promise.waitUntil = clock_.RealtimeSinceStartup() + std::max(seconds, 0.0);
    }
}

bool RoutineScheduler::StartChild(Routine::Handle parent, Routine::Handle child) {
    auto& promise = parent.promise();
    Entry* parentEntry = Find(promise.id);
    if (!parentEntry || !parentEntry->owner) {
        child.destroy();
        return false;
    }
    // Taken before Add, which can reallocate the entries and leave parentEntry dangling.
    Component& owner = *parentEntry->owner;
    const std::uint64_t childId = Add(owner, child, promise.id);
    promise.waitKind = Wait::Kind::Routine;
    promise.waitRoutine = childId;
    // The parent is still marked running here, so Finish does not resume it if the child ends at
    // once.
    Resume(childId);
    // A child that finished at once lets the parent go on without suspending.
    return Find(childId) != nullptr;
}

RoutineScheduler::Entry* RoutineScheduler::Find(std::uint64_t id) {
    for (auto& entry : entries_) {
        if (entry.id == id && entry.handle) return &entry;
    }
    return nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::Find(std::uint64_t id) const {
    return const_cast<RoutineScheduler*>(this)->Find(id);
}

void RoutineScheduler::Resume(std::uint64_t id) {
    Entry* entry = Find(id);
    if (!entry || entry->running) return;
    if (!entry->owner) {
        Kill(*entry);
        return;
    }
    Routine::Handle handle = entry->handle;
    entry->running = true;
    ++running_;
    handle.resume();
    --running_;
    entry = Find(id);  // entries may have moved
    if (!entry) return;
    entry->running = false;
    // A stop asked for during the run was only flagged by Kill, as a running frame cannot be
    // destroyed; it is carried out now.
    if (entry->stopRequested || !entry->owner) {
        Kill(*entry);
        return;
    }
    if (handle.done()) Finish(id);
}

void RoutineScheduler::Finish(std::uint64_t id) {
    Entry* entry = Find(id);
    if (!entry) return;
    const std::uint64_t parent = entry->parent;
    entry->handle.destroy();
    // Cleared before the parent resumes, so Find already reports this child as gone.
    entry->handle = {};
    if (parent == 0) return;
    if (Entry* parentEntry = Find(parent); parentEntry && !parentEntry->running) {
        auto& promise = parentEntry->handle.promise();
        if (promise.waitKind == Wait::Kind::Routine && promise.waitRoutine == id) Resume(parent);
    }
}

void RoutineScheduler::Kill(Entry& entry) {
    if (!entry.handle) return;
    if (entry.running) {
        entry.stopRequested = true;
        return;
    }
    const std::uint64_t id = entry.id;
    entry.handle.destroy();
    entry.handle = {};
    // Children die with their parent.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // If a child resumed by a phase stops its suspended parent, the parent's frame goes at
        // once, while the running child is only flagged and dies once it next suspends or ends.
        if (entries_[i].parent == id && entries_[i].handle) Kill(entries_[i]);
    }
}

void RoutineScheduler::Stop(Coroutine routine) {
    if (Entry* entry = Find(routine.Id())) Kill(*entry);
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        auto& entry = entries_[i];
        if (entry.handle && entry.owner.Get() == &owner) Kill(entry);
    }
}

bool RoutineScheduler::IsRunning(Coroutine routine) const {
    const Entry* entry = Find(routine.Id());
    // A flagged routine counts as stopped although its frame still exists.
    return entry && !entry->stopRequested;
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.handle && !e.stopRequested; }));
}

bool RoutineScheduler::IsDue(const Entry& entry, Phase phase) const {
    const auto& promise = entry.handle.promise();
    const bool laterFrame = clock_.FrameCount() > promise.suspendedFrame;
    switch (promise.waitKind) {
        case Wait::Kind::NextFrame:
            return phase == Phase::Frame && laterFrame;
        case Wait::Kind::ScaledSeconds:
            return phase == Phase::Frame && laterFrame && clock_.Time() + kTimeSlack >= promise.waitUntil;
        case Wait::Kind::RealSeconds:
            return phase == Phase::Frame && laterFrame &&
                   clock_.RealtimeSinceStartup() + kTimeSlack >= promise.waitUntil;
        case Wait::Kind::EndOfFrame:
            // A wait begun earlier in the frame is met at this frame's end; one begun in the
            // end-of-frame phase needs the next frame.
            return phase == Phase::EndOfFrame && (laterFrame || !promise.suspendedAtEndOfFrame);
        case Wait::Kind::FixedStep:
            // Fixed time moves on at each step, so a wait begun inside a step waits for the next one.
            return phase == Phase::FixedStep && clock_.FixedTime() > promise.suspendedFixedTime + kTimeSlack;
        case Wait::Kind::Until:
            return phase == Phase::Frame && laterFrame && (!promise.predicate || (*promise.predicate)());
        case Wait::Kind::While:
            return phase == Phase::Frame && laterFrame && (!promise.predicate || !(*promise.predicate)());
        case Wait::Kind::Routine:
            // Finish normally resumes the parent; this check covers a child that was stopped
            // instead, and holds in whichever phase comes next.
            return Find(promise.waitRoutine) == nullptr;
    }
    return false;
}

void RoutineScheduler::RunPhase(Phase phase) {
    // Routines started during this phase first run inside Start; they wait for a later check.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        if (!entry.handle || entry.running) continue;
        if (!entry.owner) {
            Kill(entry);
            continue;
        }
        if (IsDue(entry, phase)) Resume(entry.id);
    }
    // Removing entries shifts indexes that a loop further up the stack may be using, so it waits
    // until no routine is running.
    if (running_ == 0) Compact();
}

void RoutineScheduler::RunFramePhase() { RunPhase(Phase::Frame); }

void RoutineScheduler::RunFixedStepPhase() { RunPhase(Phase::FixedStep); }

void RoutineScheduler::RunEndOfFramePhase() {
    inEndOfFrame_ = true;
    RunPhase(Phase::EndOfFrame);
    inEndOfFrame_ = false;
}

void RoutineScheduler::Compact() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.handle; }),
                   entries_.end());
}

}  // namespace engine
