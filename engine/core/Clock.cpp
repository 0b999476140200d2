/*
 * Advances several time lines from one frame delta. BeginFrame gets that delta from the real clock
 * or the fixed simulated step, scales it, and feeds the fixed-step accumulator; NextFixedStep is
 * then called until it returns false, each true result using up one step. Pending work and the run
 * deadline tie a simulated run to real time through the same RealTimeSource.
 */
#include "Clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>
#include <string>

#include "Log.h"

namespace engine {
namespace {

// The offset holds for this moment, daylight saving included; the clock reads it once, at
// construction.
std::chrono::seconds SystemUtcOffset() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace

Clock::Clock(Mode mode, RealTimeSource& real)
    : mode_(mode),
      real_(real),
      realStart_(real.Now()),
      lastFrameReal_(realStart_),
      simulatedStart_(std::chrono::system_clock::now()),
      utcOffset_(SystemUtcOffset()) {}

double Clock::NextUnscaledDelta() {
    if (mode_ == Mode::Simulated) return kSimulatedFrameSeconds;
    // The wait counts from the previous frame's start, so a late frame is not made up for by
    // shorter ones. A target of zero or less means no wait.
    if (targetFrameRate_ > 0) real_.SleepUntil(lastFrameReal_ + 1.0 / targetFrameRate_);
    const double now = real_.Now();
    // After a 2 s stall the frame advances by 1/3 s; lastFrameReal_ still moves to now, so the
    // rest is dropped, not carried over.
    const double delta = std::min(now - lastFrameReal_, kMaximumDeltaTime);
    lastFrameReal_ = now;
    return delta;
}

void Clock::BeginFrame() {
    ++frameCount_;
    inFixedStep_ = false;
    unscaledDeltaTime_ = NextUnscaledDelta();
    if (mode_ == Mode::Simulated) {
        // Multiplying instead of summing keeps rounding errors from building up: frame 600 is at
        // 10 s.
        unscaledTime_ = static_cast<double>(frameCount_) * kSimulatedFrameSeconds;
        if (pendingWork_ > 0) {
            if (!pacing_) {
                pacing_ = true;
                // The anchors pair this frame's simulated start with a real time. With realStart_
                // 100 and a simulated start of 5, a real time of 107 anchors at 105, so frames run
                // without sleeping until they catch up; a real time of 101 anchors at 101, and
                // pacing starts from there.
                pacingSimAnchor_ = unscaledTime_ - unscaledDeltaTime_;
                // Simulated time that fell behind real time (a frame blocked on the network) may catch up.
                pacingRealAnchor_ = std::min(real_.Now(), realStart_ + pacingSimAnchor_);
            }
            real_.SleepUntil(pacingRealAnchor_ + (unscaledTime_ - pacingSimAnchor_));
        } else {
            pacing_ = false;
        }
    } else {
        unscaledTime_ += unscaledDeltaTime_;
    }
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;
    // The cap bounds the catch-up after a long frame or at a high time scale: at 0.02 s a step, at
    // most 16 steps per frame.
    fixedAccumulator_ = std::min(fixedAccumulator_ + deltaTime_, kMaximumDeltaTime);
}

bool Clock::NextFixedStep() {
    // A little slack so 1/60 s frames meet 1/50 s steps on the frames arithmetic says they should.
    constexpr double kSlack = 1e-9;
    if (fixedDeltaTime_ > 0 && fixedAccumulator_ + kSlack >= fixedDeltaTime_) {
        // The remainder carries over: at 60 frames a second the first frame runs no step, the
        // second holds 0.0333 s, runs one and keeps 0.0133 s.
        fixedAccumulator_ -= fixedDeltaTime_;
        fixedTime_ += fixedDeltaTime_;
        inFixedStep_ = true;
        return true;
    }
    inFixedStep_ = false;
    return false;
}

void Clock::SetFixedDeltaTime(double seconds) { fixedDeltaTime_ = std::max(seconds, 0.0001); }

void Clock::SetTimeScale(double scale) {
    if (!std::isfinite(scale)) {
        // It would make scaled time NaN or endless for the rest of the run.
        Log::Warning("time scale " + std::to_string(scale) + " ignored; it stays " + std::to_string(timeScale_));
        return;
    }
    timeScale_ = std::max(scale, 0.0);
}

double Clock::RealtimeSinceStartup() const {
    return mode_ == Mode::Simulated ? unscaledTime_ : real_.Now() - realStart_;
}

Clock::SysTime Clock::UtcNow() const {
    if (mode_ == Mode::Realtime) return std::chrono::system_clock::now();
    return simulatedStart_ +
           std::chrono::duration_cast<SysTime::duration>(std::chrono::duration<double>(unscaledTime_));
}

std::chrono::local_time<Clock::SysTime::duration> Clock::LocalNow() const {
    return std::chrono::local_time<SysTime::duration>((UtcNow() + utcOffset_).time_since_epoch());
}

void Clock::AddPendingWork() { ++pendingWork_; }

void Clock::SetRunDeadline(double realSecondsFromNow) {
    // No finite limit means no deadline. A negative limit becomes one that is already due, since a
    // negative runDeadline_ would read as none.
    if (std::isnan(realSecondsFromNow) || realSecondsFromNow == std::numeric_limits<double>::infinity()) {
        ClearRunDeadline();
        return;
    }
    runDeadline_ = real_.Now() + std::max(0.0, realSecondsFromNow);
}

double Clock::RealSecondsLeft() const {
    if (runDeadline_ < 0) return std::numeric_limits<double>::infinity();
    return std::max(0.0, runDeadline_ - real_.Now());
}

void Clock::RemovePendingWork() {
    if (pendingWork_ > 0) --pendingWork_;
}

}  // namespace engine
