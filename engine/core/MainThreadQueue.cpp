/*
 * Collects callbacks under a mutex and runs them in posting order on the thread that calls Drain.
 */
#include "MainThreadQueue.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Swapping lets the actions run with the mutex free, so one may call Post without
        // deadlock.
        batch.swap(actions_);
    }
    for (auto& action : batch) {
        if (action) action();
    }
}

std::size_t MainThreadQueue::Size() const {
    std::lock_guard lock(mutex_);
    return actions_.size();
}

}  // namespace engine
