/*
 * Hands actions to the world's queue, directly through Post or later through PostAfter. Timed
 * actions wait in timed_ until the Input phase hook runs ReleaseDue, which passes the due ones to
 * Post.
 */
#include "MainThreadPoster.h"

#include <algorithm>

#include "engine/core/FramePhase.h"
#include "engine/core/World.h"

namespace platform {

MainThreadPoster::MainThreadPoster(engine::World& world) : world_(world), alive_(std::make_shared<char>(0)) {
    hook_ = world_.AddPhaseHook(engine::FramePhase::Input, [this] { ReleaseDue(); });
}

// The hook's lambda captures this, so it must be removed before the object goes.
MainThreadPoster::~MainThreadPoster() { world_.RemovePhaseHook(hook_); }

void MainThreadPoster::Post(std::function<void()> action) {
    std::weak_ptr<char> alive = alive_;
    world_.Queue().Post([alive, action = std::move(action)] {
        if (alive.lock() && action) action();
    });
}

void MainThreadPoster::PostAfter(double seconds, std::function<void()> action) {
    // Written this way round so that NaN, like zero and negative delays, is posted directly.
    if (!(seconds > 0)) {
        Post(std::move(action));
        return;
    }
    timed_.push_back(Timed{world_.GetClock().UnscaledTime() + seconds, nextOrder_++, std::move(action)});
}

void MainThreadPoster::ReleaseDue() {
    if (timed_.empty()) return;
    const double now = world_.GetClock().UnscaledTime();
    std::vector<Timed> due;
    for (auto it = timed_.begin(); it != timed_.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = timed_.erase(it);
        } else {
            ++it;
        }
    }
    // Equal due times keep the order of asking: of two actions due at 2.0 with orders 5 and 4, the
    // one with 4 goes first.
    std::sort(due.begin(), due.end(),
              [](const Timed& a, const Timed& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (auto& timed : due) Post(std::move(timed.action));
}

}  // namespace platform
