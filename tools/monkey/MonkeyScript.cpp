#include "MonkeyScript.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "MonkeyRandom.h"

namespace {

// How long the player keeps a finger down for a tap or a key: one frame.
constexpr double kFrame = 1.0 / 60.0;

struct Band {
    double low;
    double high;
};

// A drag's reach in pixels and its duration in seconds, each drawn from one of three bands.
constexpr std::array<Band, 3> kReach{{{6, 40}, {40, 260}, {260, 1400}}};
constexpr std::array<Band, 3> kDuration{{{0.04, 0.15}, {0.15, 0.45}, {0.45, 1.1}}};
constexpr double kHoldChance = 0.4;
constexpr Band kHold{0.05, 0.7};

// Shares of the events; the idle time after each is tuned so they average kEventsPerSecond.
constexpr double kDragShare = 0.3;
constexpr double kBackShare = 0.07;
constexpr Band kIdle{0.03, 0.31};
// Some back events are a burst of presses with nothing between them, enough to leave a screen through the
// layers inside it (a board over its gallery, a panel over its strip); see MonkeyRunCheck.
constexpr double kBurstChance = 0.35;
constexpr double kBurstSpacing = 0.4;

std::string Time(double t) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", t);
    return text;
}

std::string Point(double x, double y) { return std::to_string(std::lround(x)) + " " + std::to_string(std::lround(y)); }

}  // namespace

MonkeyScript MonkeyScript::Write(const Settings& settings) {
    MonkeyScript script;
    MonkeyRandom random(settings.seed);
    const double width = std::max(settings.width, 1);
    const double height = std::max(settings.height, 1);
    const double end = settings.start + settings.seconds;
    double t = settings.start;
    while (t < end) {
        const double kind = random.Uniform(0, 1);
        double busy = kFrame;
        std::string line = "at " + Time(t) + " ";
        if (kind < kBackShare) {
            const int presses = random.Chance(kBurstChance) ? MonkeyScript::kBurstPresses : 1;
            line += "key escape";
            for (int press = 1; press < presses; ++press) {
                line += "\nat " + Time(t + press * kBurstSpacing) + " key escape";
                busy += kBurstSpacing;
            }
            script.counts_.backs += presses;
        } else if (kind < kBackShare + kDragShare) {
            const double x = random.Uniform(0, width - 1), y = random.Uniform(0, height - 1);
            const Band reach = kReach[random.Below(kReach.size())];
            const Band duration = kDuration[random.Below(kDuration.size())];
            const double length = random.Uniform(reach.low, reach.high);
            const double angle = random.Uniform(0, 2 * std::numbers::pi);
            const double toX = std::clamp(x + length * std::cos(angle), 0.0, width - 1);
            const double toY = std::clamp(y + length * std::sin(angle), 0.0, height - 1);
            const double over = random.Uniform(duration.low, duration.high);
            line += "drag " + Point(x, y) + " -> " + Point(toX, toY) + " over " + Time(over);
            busy += over;
            if (random.Chance(kHoldChance)) {
                const double hold = random.Uniform(kHold.low, kHold.high);
                line += " hold " + Time(hold);
                busy += hold;
            }
            ++script.counts_.drags;
        } else {
            line += "tap " + Point(random.Uniform(0, width - 1), random.Uniform(0, height - 1));
            ++script.counts_.taps;
        }
        script.text_ += line + "\n";
        // The next event starts once this one has let go, so none is cut short.
        t += busy + random.Uniform(kIdle.low, kIdle.high);
    }
    return script;
}
