#include "RunLoop.h"

#include "Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace engine {

int RunLoop::Run(World& world) {
    Application& app = world.Service<Application>();
    SceneManager& scenes = world.Service<SceneManager>();
    bool sceneReached = false;
    const HandlerKey watch = HandlerKey::NewToken();
    if (!bounds_.untilScene.empty()) {
        scenes.SceneLoaded().Add(watch, [&](const Scene& scene, LoadSceneMode) {
            if (scene.Name() == bounds_.untilScene) sceneReached = true;
        });
    }
    const long long startFrame = world.GetClock().FrameCount();
    int exitCode = 0;
    for (;;) {
        world.Step();
        if (sceneReached) break;
        if (app.QuitRequested()) {
            exitCode = app.QuitCode();
            if (!bounds_.untilScene.empty() && exitCode == 0) exitCode = kMissedScene;
            break;
        }
        const bool outOfFrames = bounds_.frames && world.GetClock().FrameCount() - startFrame >= *bounds_.frames;
        const bool outOfTime = bounds_.seconds && world.GetClock().UnscaledTime() + 1e-9 >= *bounds_.seconds;
        if (outOfFrames || outOfTime) {
            if (!bounds_.untilScene.empty()) {
                Log::Error("the run ended before scene '" + bounds_.untilScene + "' loaded");
                exitCode = kMissedScene;
            }
            break;
        }
    }
    scenes.SceneLoaded().Remove(watch);
    world.Shutdown();
    return exitCode;
}

}  // namespace engine
