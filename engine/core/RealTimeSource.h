#pragma once

namespace engine {

// Where the engine reads the passing of real (monotonic) time, and how it waits for it. Tests replace it to
// check pacing without sleeping.
class RealTimeSource {
public:
    virtual ~RealTimeSource() = default;
    virtual double Now() = 0;  // seconds, monotonic
    virtual void SleepUntil(double seconds) = 0;

    static RealTimeSource& Steady();
};

}  // namespace engine
