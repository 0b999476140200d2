#pragma once

#include <string>

// The salons' rubbing countdown: it starts at five seconds and runs only in frames in which a tool rubs a
// matching spot, once per frame however many spots match. A tool is done at 0.3 s left; letting go early
// keeps what is left for the next drag of a tool.
class SalonRubCountdown {
public:
    static constexpr double kStartSeconds = 5.0;
    static constexpr double kDoneAtSeconds = 0.3;

    // A matching spot was rubbed this frame.
    void MarkMatch() { matched_ = true; }
    // The end of a frame: a frame with a match lowers the countdown by its length, never below 0.
    void EndFrame(double deltaSeconds);
    bool Done() const { return seconds_ <= kDoneAtSeconds; }
    bool AtOrBelow(double seconds) const { return seconds_ <= seconds; }
    void Reset() { seconds_ = kStartSeconds, matched_ = false; }
    double Seconds() const { return seconds_; }
    bool MatchedThisFrame() const { return matched_; }
    // The whole seconds left as the countdown shows them ("5" ... "0").
    std::string Text() const;

private:
    double seconds_ = kStartSeconds;
    bool matched_ = false;
};
