#pragma once

#include <string>
#include <vector>

#include "engine/core/HandlerKey.h"
#include "engine/core/World.h"

namespace engine {
class Renderer;
class SceneManager;
}  // namespace engine

namespace app {

// Writes a picture of every loaded scene into the renderer's screenshot folder (--screenshot-dir). The
// picture is the scene once it has settled: the render of the second frame after the load, when its
// start hooks have run and what they destroyed is gone (the main menu takes the start-up posters away
// in its first frame). A scene replaced before then has no picture.
class SceneScreenshots {
public:
    static constexpr long long kFramesAfterLoad = 2;

    SceneScreenshots(engine::World& world, engine::SceneManager& scenes, engine::Renderer& renderer);
    ~SceneScreenshots();
    SceneScreenshots(const SceneScreenshots&) = delete;
    SceneScreenshots& operator=(const SceneScreenshots&) = delete;

private:
    struct Pending {
        std::string label;
        long long dueFrame;
    };

    void OnRender();

    engine::World& world_;
    engine::SceneManager& scenes_;
    engine::Renderer& renderer_;
    engine::HandlerKey loaded_ = engine::HandlerKey::NewToken();
    engine::World::HookId renderHook_;
    std::vector<Pending> pending_;
};

}  // namespace app
