#pragma once

#include <cstdint>
#include <string>

// Writes seeded random input in the input-script format (engine/input/InputScript.h): taps at uniform
// points of the window, drags of short, medium and long reach and duration, some held still before the
// release, and now and then the back key, sometimes a burst of presses, about three events a second. The same settings
// always give the same text.
class MonkeyScript {
public:
    static constexpr double kEventsPerSecond = 3.0;
    // The back presses of a burst.
    static constexpr int kBurstPresses = 3;

    struct Settings {
        std::uint64_t seed = 1;
        int width = 1280;
        int height = 720;
        double start = 0;      // script time of the first event
        double seconds = 120;  // events start before start + seconds
    };

    struct Counts {
        int taps = 0;
        int drags = 0;
        int backs = 0;
        int Events() const { return taps + drags + backs; }
    };

    // One "at T COMMAND" line per event, times rising.
    static MonkeyScript Write(const Settings& settings);

    const std::string& Text() const { return text_; }
    const Counts& GetCounts() const { return counts_; }

private:
    std::string text_;
    Counts counts_;
};
