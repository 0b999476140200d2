/*
 * Waits a set number of frames after a scene load before taking its picture. The load handler
 * queues a label with a due frame, and the render hook takes whatever has come due.
 */
#include "SceneScreenshots.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"

namespace app {

SceneScreenshots::SceneScreenshots(engine::World& world, engine::SceneManager& scenes, engine::Renderer& renderer)
    : world_(world), scenes_(scenes), renderer_(renderer) {
    scenes_.SceneLoaded().Add(loaded_, [this](engine::Scene scene, engine::LoadSceneMode mode) {
        // The scenes a single load replaced are gone: a picture now would show the new one under their name.
        if (mode == engine::LoadSceneMode::Single) pending_.clear();
        // A scene loaded in frame 10 is due in frame 12.
        pending_.push_back({scene.Name(), world_.GetClock().FrameCount() + kFramesAfterLoad});
    });
    renderHook_ = world_.AddPhaseHook(engine::FramePhase::Render, [this] { OnRender(); });
}

SceneScreenshots::~SceneScreenshots() {
    // Both callbacks hold this object's address, so they must be gone before it is.
    scenes_.SceneLoaded().Remove(loaded_);
    world_.RemovePhaseHook(renderHook_);
}

void SceneScreenshots::OnRender() {
    const long long frame = world_.GetClock().FrameCount();
    std::vector<Pending> due;
    for (auto& shot : pending_)
        if (shot.dueFrame <= frame) due.push_back(std::move(shot));
    // Moving a label out above leaves its dueFrame intact, so the same test still finds the
    // entries to drop.
    std::erase_if(pending_, [frame](const Pending& shot) { return shot.dueFrame <= frame; });
    for (auto& shot : due) renderer_.TakeScreenshot(std::move(shot.label));
}

}  // namespace app
