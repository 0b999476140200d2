#pragma once

#include <chrono>

#include "RealTimeSource.h"

namespace engine {

// The one clock of a world: scaled, unscaled, fixed and real time, the frame count and the wall clock.
//
// Simulated mode (tests, headless runs): frame N is at N/60 s of unscaled time, real time reads the same,
// and "now" is a settable start date plus that time, so long timers and day boundaries run in
// microseconds. While any pending work (a network transfer) is registered, frames are paced so simulated
// time never runs ahead of real time. Realtime mode follows the machine's clocks and paces frames to the
// target frame rate.
class Clock {
public:
    enum class Mode { Simulated, Realtime };
    using SysTime = std::chrono::system_clock::time_point;

    static constexpr double kSimulatedFrameSeconds = 1.0 / 60.0;
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

    explicit Clock(Mode mode = Mode::Simulated, RealTimeSource& real = RealTimeSource::Steady());

    Mode GetMode() const { return mode_; }

    // Frame stepping, called by the world.
    void BeginFrame();
    bool NextFixedStep();  // true while another fixed step is due this frame; time reads fixed time then
    bool InFixedStep() const { return inFixedStep_; }

    long long FrameCount() const { return frameCount_; }
    double Time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double DeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    double UnscaledTime() const { return unscaledTime_; }
    double UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    double FixedTime() const { return fixedTime_; }
    double FixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(double seconds);
    double RealtimeSinceStartup() const;
    double TimeScale() const { return timeScale_; }
    void SetTimeScale(double scale);
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Wall clock.
    SysTime UtcNow() const;
    std::chrono::seconds UtcOffset() const { return utcOffset_; }
    std::chrono::local_time<SysTime::duration> LocalNow() const;
    void SetSimulatedStart(SysTime utcStart) { simulatedStart_ = utcStart; }
    void SetUtcOffset(std::chrono::seconds offset) { utcOffset_ = offset; }

    // Pending work (network transfers) keeps simulated time from running ahead of real time.
    void AddPendingWork();
    void RemovePendingWork();
    int PendingWork() const { return pendingWork_; }

    // The real time by which the run must be over (the run loop sets it from its bounds), so that work
    // which blocks the frame can give up in time. Infinite while none is set.
    void SetRunDeadline(double realSecondsFromNow);
    void ClearRunDeadline() { runDeadline_ = -1; }
    double RealSecondsLeft() const;

private:
    double NextUnscaledDelta();

    Mode mode_;
    RealTimeSource& real_;
    double realStart_;
    double lastFrameReal_;
    long long frameCount_ = 0;
    double time_ = 0, deltaTime_ = 0;
    double unscaledTime_ = 0, unscaledDeltaTime_ = 0;
    double fixedTime_ = 0, fixedDeltaTime_ = 0.02, fixedAccumulator_ = 0;
    bool inFixedStep_ = false;
    double timeScale_ = 1.0;
    int targetFrameRate_ = 60;
    SysTime simulatedStart_;
    std::chrono::seconds utcOffset_{0};
    int pendingWork_ = 0;
    bool pacing_ = false;
    double pacingRealAnchor_ = 0, pacingSimAnchor_ = 0;
    double runDeadline_ = -1;  // on real_'s scale; negative: none
};

}  // namespace engine
