/*
 * Drives a world frame by frame: each pass steps it, then tests the wanted scene, the quit request
 * and the frame and time bounds, in that order. The tests follow the step, so even a bound of zero
 * frames runs one. Each way out of the loop leads to the same clean-up before the exit code is
 * returned.
 */
#include "RunLoop.h"

#include <algorithm>
#include <limits>

#include "Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace engine {

// The tightest bound wins, and infinity means no limit. Ten frames at a target rate of 50 give 10
// * 1/50 = 0.2 s; a real clock without a target rate gives no estimate from frames.
double RunLoop::RealBudget(const Clock& clock) const {
    double budget = std::numeric_limits<double>::infinity();
    if (bounds_.seconds) budget = std::min(budget, *bounds_.seconds - clock.UnscaledTime());
    if (bounds_.frames) {
        const bool simulated = clock.GetMode() == Clock::Mode::Simulated;
        const double frameSeconds = simulated                     ? Clock::kSimulatedFrameSeconds
                                    : clock.TargetFrameRate() > 0 ? 1.0 / clock.TargetFrameRate()
                                                                  : std::numeric_limits<double>::infinity();
        budget = std::min(budget, static_cast<double>(*bounds_.frames) * frameSeconds);
    }
    return budget;
}

int RunLoop::Run(World& world) {
    Application& app = world.Service<Application>();
    SceneManager& scenes = world.Service<SceneManager>();
    bool sceneReached = false;
    const HandlerKey watch = HandlerKey::NewToken();
    if (!bounds_.untilScene.empty()) {
        // The handler refers to locals of Run, so it must be removed before Run returns.
        scenes.SceneLoaded().Add(watch, [&](const Scene& scene, LoadSceneMode) {
            if (scene.Name() == bounds_.untilScene) sceneReached = true;
        });
    }
    Clock& clock = world.GetClock();
    const long long startFrame = clock.FrameCount();
    const double startReal = clock.RealtimeSinceStartup();
    clock.SetRunDeadline(RealBudget(clock));
    int exitCode = 0;
    for (;;) {
        world.Step();
        if (sceneReached) break;
        if (app.QuitRequested()) {
            exitCode = app.QuitCode();
            // Quitting with 0 before the scene came still counts as a miss; a code other than 0 is
            // passed on unchanged.
            if (!bounds_.untilScene.empty() && exitCode == 0) exitCode = kMissedScene;
            break;
        }
        const bool outOfFrames = bounds_.frames && world.GetClock().FrameCount() - startFrame >= *bounds_.frames;
        // A frame that took long (it waited on the network) counts in full on the real clock.
        const double elapsed = clock.GetMode() == Clock::Mode::Realtime
                                   ? std::max(clock.UnscaledTime(), clock.RealtimeSinceStartup() - startReal)
                                   : clock.UnscaledTime();
        // The small slack absorbs rounding in summed frame times: ten steps of 0.1 add up to just
        // under 1.0 and would otherwise cost an extra frame.
        const bool outOfTime = bounds_.seconds && elapsed + 1e-9 >= *bounds_.seconds;
        if (outOfFrames || outOfTime) {
            if (!bounds_.untilScene.empty()) {
                Log::Error("the run ended before scene '" + bounds_.untilScene + "' loaded");
                exitCode = kMissedScene;
            }
            break;
        }
    }
    scenes.SceneLoaded().Remove(watch);
    clock.ClearRunDeadline();
    world.Shutdown();
    return exitCode;
}

}  // namespace engine
