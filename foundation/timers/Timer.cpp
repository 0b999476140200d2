#include "foundation/timers/Timer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {
// Clock readings are sums of frame times; a period that has passed must not miss by a rounding error.
constexpr double kRounding = 1e-6;
}  // namespace

double Timer::Stopwatch::Elapsed() const {
    return stoppedAt.value_or(engine::Time::RealtimeSinceStartup()) - startedAt;
}

void Timer::StartTimer() { stopWatch_ = Stopwatch{engine::Time::RealtimeSinceStartup(), std::nullopt}; }

bool Timer::IsTimerDone(double bufferSeconds) const {
    if (!stopWatch_) return true;
    const double elapsed = stopWatch_->Elapsed();
    engine::Log::AppInfo("Timer Total Elapsed Seconds && Minutes : " + std::to_string(elapsed) + " &&" +
                         std::to_string(elapsed / 60.0) + " :&& BufferTime :" + std::to_string(bufferSeconds));
    if (elapsed + kRounding < bufferSeconds) return false;
    if (!stopWatch_->stoppedAt) stopWatch_->stoppedAt = engine::Time::RealtimeSinceStartup();
    return true;
}
