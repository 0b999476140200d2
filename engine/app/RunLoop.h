#pragma once

#include <optional>
#include <string>

namespace engine {

class Clock;
class World;

// Steps a world until a bound or a quit request, then quits it normally: OnApplicationQuit, then the
// disable and destroy hooks of every object (World::Shutdown), then the shutdown hooks (the preference
// store's flush). Rendering, input and the rest join through phase hooks; the loop knows none of them.
//
// Bounds: `seconds` of the clock's unscaled time (simulated or real), `frames`, or `untilScene`, which
// ends the run with 0 as soon as that scene has loaded and with kMissedScene when another bound (or a
// quit) comes first. Without any bound the loop runs until Application::Quit. The bounds also set the
// clock's run deadline, the real time by which work that blocks a frame must give up; in realtime mode a
// frame that took long counts in full towards `seconds`.
class RunLoop {
public:
    static constexpr int kMissedScene = 1;

    struct Bounds {
        std::optional<double> seconds{};
        std::optional<long long> frames{};
        std::string untilScene{};
    };

    explicit RunLoop(Bounds bounds) : bounds_(std::move(bounds)) {}

    // The exit code of the run.
    int Run(World& world);

private:
    // Real seconds the bounds leave from now.
    double RealBudget(const Clock& clock) const;

    Bounds bounds_;
};

}  // namespace engine
