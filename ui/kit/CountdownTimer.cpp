/*
 * Counts downTimer to zero in a coroutine, one step per real second, and calls OnTimeOut at the
 * end. A start or a Reset stops the count before it.
 */
#include "ui/kit/CountdownTimer.h"

#include "engine/core/Time.h"
#include "engine/core/Wait.h"

namespace Kestrelwood::Common {

void CountdownTimer::StartCountDownTimer(std::uint64_t delay, std::function<void(std::uint64_t)> OnTimerUpdate,
                                         std::function<void()> OnTimeOut) {
    if (running_) StopCoroutine(running_);
    running_ = StartCoroutine(CountDown(delay, std::move(OnTimerUpdate), std::move(OnTimeOut)));
}

void CountdownTimer::Reset() {
    StopAllCoroutines();
    running_ = {};
    downTimer = 0;
}

engine::Routine CountdownTimer::CountDown(std::uint64_t delay, std::function<void(std::uint64_t)> OnTimerUpdate,
                                          std::function<void()> OnTimeOut) {
    downTimer = delay;
    // A delay of 3 reports 2, 1 and 0; a delay of 0 reports nothing and times out at once.
    while (downTimer != 0) {
        co_await engine::Wait::Realtime(1);
        --downTimer;
        if (OnTimerUpdate) OnTimerUpdate(downTimer);
    }
    if (OnTimeOut) OnTimeOut();
}

void CountdownTimer::OnApplicationPause(bool paused) {
    // Only the moment of pausing is noted; downTimer stays as it is.
    if (paused) appminimizeTime = static_cast<float>(engine::Time::RealtimeSinceStartup());
}

}  // namespace Kestrelwood::Common
