#pragma once

#include "engine/core/Component.h"

namespace Brelmor::Analytics {

// Reports the active scene ("analytics_timer") first 60 s after it starts, then every
// NewRemoteServices::ANALYTICS_TIMER seconds, read once at start; stops with its object.
class AnalyticsTimer : public engine::Component {
public:
    static constexpr double kFirstDelaySeconds = 60.0;

    void IsTimerDone();

protected:
    void Start() override;
};

}  // namespace Brelmor::Analytics
