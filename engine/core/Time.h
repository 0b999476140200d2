#pragma once

#include "Clock.h"

namespace engine {

// Reads the current world's clock, for code that has no world at hand. Zero when there is no world.
class Time {
public:
    static double DeltaTime();
    static double UnscaledDeltaTime();
    static double TimeSinceStart();  // scaled
    static double UnscaledTime();
    static double FixedDeltaTime();
    static double RealtimeSinceStartup();
    static double TimeScale();
    static void SetTimeScale(double scale);
    static long long FrameCount();
    static Clock::SysTime UtcNow();
    static std::chrono::local_time<Clock::SysTime::duration> LocalNow();
};

}  // namespace engine
