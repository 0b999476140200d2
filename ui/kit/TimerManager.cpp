/*
 * Sums fixed steps into whole seconds added to a stored UTC time, which is shifted to local time
 * only when read.
 */
#include "ui/kit/TimerManager.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "ui/scene_loading/AddressableManager.h"

namespace Kestrelwood::Common {
namespace {
constexpr double kStepSlack = 1e-9;
}

TimerManager::LocalDateTime TimerManager::GetInternalDateTime() const {
    return LocalDateTime{_internalDateTime.time_since_epoch() + GetWorld().GetClock().UtcOffset()};
}

void TimerManager::OnEnable() { AddressableManager::onSceneLoadedEvent.Add(this, &TimerManager::OnSceneLoaded); }

void TimerManager::OnDisable() { AddressableManager::onSceneLoadedEvent.Remove(this, &TimerManager::OnSceneLoaded); }

void TimerManager::OnSceneLoaded(engine::Scene, engine::LoadSceneMode) {
    if (!_countdownTimerPool) return;
    _countdownTimerPool->Dispose();
    _countdownTimerPool.reset();
}

void TimerManager::FixedUpdate() {
    if (!_runTimer) return;
    _timeval += engine::Time::FixedDeltaTime();
    // The overshoot counts toward the next second; the slack absorbs the rounding of summed steps.
    while (_timeval + kStepSlack >= 1.0) {
        // 0.99 plus a step of 0.02 moves the clock one second and keeps 0.01. With the slack the
        // rest can be a hair below zero, which the next step makes up.
        _timeval -= 1.0;
        _internalDateTime += std::chrono::seconds(1);
    }
}

}  // namespace Kestrelwood::Common
