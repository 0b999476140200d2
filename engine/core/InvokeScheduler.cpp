/*
 * Keeps delayed calls in one unsorted list and, on each Run, makes the due ones in order of due
 * time. Every entry has its own sequence number, which breaks ties and lets Run find the entry
 * again after a callback has changed the list. Entries whose owner is gone are swept out at the
 * start of Run, so until then they still count in PendingCount but not in IsPending.
 */
#include "InvokeScheduler.h"

#include <algorithm>

#include "Clock.h"
#include "Component.h"

namespace engine {
namespace {
constexpr double kTimeSlack = 1e-9;
}

void InvokeScheduler::Schedule(Component& owner, std::string name, double delay, double repeatRate,
                               std::function<void()> call) {
    // A negative delay counts as zero: the call is due at once but still waits for a Run.
    calls_.push_back(Call{nextSequence_++, Ref<Component>(&owner), &owner, std::move(name),
                          clock_.Time() + std::max(delay, 0.0), repeatRate, std::move(call)});
}

void InvokeScheduler::Cancel(const Component& owner) {
    std::erase_if(calls_, [&](const Call& c) { return c.ownerAddress == &owner; });
}

void InvokeScheduler::Cancel(const Component& owner, std::string_view name) {
    std::erase_if(calls_, [&](const Call& c) { return c.ownerAddress == &owner && c.name == name; });
}

bool InvokeScheduler::IsPending(const Component& owner) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return c.ownerAddress == &owner && c.owner; });
}

bool InvokeScheduler::IsPending(const Component& owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return c.ownerAddress == &owner && c.owner && c.name == name; });
}

void InvokeScheduler::Run() {
    std::erase_if(calls_, [](const Call& c) { return !c.owner; });
    const double now = clock_.Time() + kTimeSlack;
    const std::uint64_t firstNew = nextSequence_;
    // Due calls in order of due time, then of scheduling.
    std::vector<std::pair<double, std::uint64_t>> due;
    for (const auto& c : calls_) {
        if (c.sequence < firstNew && c.due <= now) due.emplace_back(c.due, c.sequence);
    }
    std::sort(due.begin(), due.end());
    for (const auto& entry : due) {
        const std::uint64_t sequence = entry.second;
        // Looked up afresh each time, since an earlier callback may have added or erased entries
        // and so invalidated iterators.
        auto it = std::find_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.sequence == sequence; });
        if (it == calls_.end() || !it->owner) continue;  // cancelled by an earlier call
        std::function<void()> call = it->call;
        if (it->repeatRate > 0) {
            // Stepping from the due time keeps the rhythm: due 2.0, rate 0.5, run at 2.1, next
            // 2.5.
            it->due += it->repeatRate;
            // A repeating call may have fallen behind by several periods: it runs once a frame at most.
            if (it->due <= now) it->due = clock_.Time() + it->repeatRate;
        } else {
            calls_.erase(it);
        }
        // The list is settled before this, so the callback may cancel itself or schedule the same
        // name again.
        call();
    }
}

}  // namespace engine
