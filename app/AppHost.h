#pragma once

#include <functional>

#include "RunOptions.h"

namespace engine {
class World;
}

namespace app {

// One run of the app: makes the world and the engine services every run needs from the options, loads
// the first scene and steps the world to its bound. Headless runs use the simulated clock (unless
// --realtime), draw only for screenshots and play sound into the dummy device.
class AppHost {
public:
    static constexpr const char* kFirstScene = "PreSplash";
    static constexpr const char* kVersion = "1.19";

    explicit AppHost(RunOptions options) : options_(std::move(options)) {}

    // The process's exit code.
    int Run();

    // Called at the start of every frame with the run's world; for tests that act on a run from outside
    // (a server going down, a button pressed).
    void OnEachFrame(std::function<void(engine::World&)> observer) { observer_ = std::move(observer); }

private:
    RunOptions options_;
    std::function<void(engine::World&)> observer_;
};

}  // namespace app
