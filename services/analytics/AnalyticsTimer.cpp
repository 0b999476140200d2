/*
 * Repeats a report of the active scene through the analytics facade, using the remote period when
 * it is positive and the first delay otherwise.
 */
#include "AnalyticsTimer.h"

#include "AnalyticsManager.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "services/NewRemoteServices.h"

#include <string>

namespace Brelmor::Analytics {

void AnalyticsTimer::Start() {
    double period = NewRemoteServices::ANALYTICS_TIMER;
    // A zero or negative period from a damaged remote value would repeat every frame.
    if (!(period > 0.0)) {
        // The negated test above also catches NaN, which a plain "period <= 0.0" would let
        // through.
        engine::Log::AppWarning("Analytics timer: period " + std::to_string(period) + " is not positive; using 60 s");
        period = kFirstDelaySeconds;
    }
    InvokeRepeating("IsTimerDone", kFirstDelaySeconds, period, [this] { IsTimerDone(); });
}

void AnalyticsTimer::IsTimerDone() {
    auto* scenes = engine::SceneManager::Current();
    // Without a scene manager the event still goes out, with an empty value.
    AnalyticsManager::LogEvent("analytics_timer", "selected", scenes ? scenes->ActiveSceneName() : std::string());
}

}  // namespace Brelmor::Analytics
