#pragma once

#include <optional>

// A stopwatch on the engine's real time that answers whether a buffer period has passed (the interstitial
// buffer, the popup timers). Before the first StartTimer every period counts as passed.
class Timer {
public:
    // A new stopwatch from now; a running one is replaced.
    void StartTimer();
    // True once `bufferSeconds` have passed since StartTimer; the stopwatch then stops and keeps its
    // elapsed time, so the answer holds until the next StartTimer.
    bool IsTimerDone(double bufferSeconds) const;

private:
    struct Stopwatch {
        double startedAt = 0;
        std::optional<double> stoppedAt;
        double Elapsed() const;
    };
    mutable std::optional<Stopwatch> stopWatch_;
};
