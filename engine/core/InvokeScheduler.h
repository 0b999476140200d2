#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Ref.h"

namespace engine {

class Clock;
class Component;

// Delayed calls by name (Invoke, InvokeRepeating, CancelInvoke), on scaled time. A call whose component
// has been destroyed is dropped; disabling the component does not stop it.
class InvokeScheduler {
public:
    explicit InvokeScheduler(const Clock& clock) : clock_(clock) {}

    void Schedule(Component& owner, std::string name, double delay, double repeatRate, std::function<void()> call);
    void Cancel(const Component& owner);
    void Cancel(const Component& owner, std::string_view name);
    bool IsPending(const Component& owner) const;
    bool IsPending(const Component& owner, std::string_view name) const;
    std::size_t PendingCount() const { return calls_.size(); }

    // Runs every call that is due; calls scheduled while this runs wait for a later frame.
    void Run();

private:
    struct Call {
        std::uint64_t sequence;
        Ref<Component> owner;
        const Component* ownerAddress;  // for cancelling by owner while it is being destroyed
        std::string name;
        double due;
        double repeatRate;  // <= 0: once
        std::function<void()> call;
    };

    const Clock& clock_;
    std::vector<Call> calls_;
    std::uint64_t nextSequence_ = 1;
};

}  // namespace engine
