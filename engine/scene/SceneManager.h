#pragma once

// Scenes: named scenes built by registered builders (SceneRegistry), switched at the end of a frame.
//
// - LoadScene(name): at the end of the current frame, after the destroys. A single load destroys every
//   object not kept across loads (Object::DontDestroyOnLoad), builds the new scene, then raises
//   SceneLoaded(scene, mode) (after the new scene's Awake and OnEnable hooks) and ActiveSceneChanged(old, new).
//   Start of the new scene's components runs on the next frame. An additive load builds beside the loaded
//   scenes and leaves the active one.
// - LoadSceneAsync(name): progress 0..0.9 over kAsyncLoadFrames frames, held at 0.9 until activation is
//   allowed, then switched as above.
// - Unknown names are refused with one log line; nothing pending is disturbed.
// - Does not: unload single additive scenes, stream assets, or release memory.
// Switch read: Log::SetRunReportEnabled(true) writes "[scene] NAME t=S" (S: simulated seconds) per load.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Scene.h"
#include "SceneLoadOperation.h"
#include "engine/core/Event.h"
#include "engine/core/WorldHookId.h"

namespace engine {
class World;
}  // namespace engine

namespace engine {

class GameObject;

// One per world (World::Service<SceneManager>()).
class SceneManager {
public:
    static constexpr int kAsyncLoadFrames = 10;
    static constexpr const char* kKeptSceneName = "DontDestroyOnLoad";

    explicit SceneManager(World& world);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The current world's scene manager; nullptr without a world.
    static SceneManager* Current();

    void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name,
                                                       LoadSceneMode mode = LoadSceneMode::Single);

    Scene GetActiveScene() const;
    const std::string& ActiveSceneName() const { return active_.Name(); }
    const std::vector<Scene>& LoadedScenes() const { return loaded_; }
    int LoadCount() const { return loadCount_; }
    // Scaled seconds since the active scene was loaded.
    double TimeSinceLevelLoad() const;

    Event<Scene, LoadSceneMode>& SceneLoaded() { return sceneLoaded_; }
    Event<Scene, Scene>& ActiveSceneChanged() { return activeSceneChanged_; }

    // The loaded, active object with that name, or a new root made with it; a new one made with
    // `keepAcrossLoads` is kept across scene loads.
    GameObject* FindOrCreateContainer(std::string_view name, bool keepAcrossLoads);

private:
    struct Request {
        std::string name;
        LoadSceneMode mode;
    };

    void EndOfFrame();
    void AdvanceAsync();
    void Perform(const std::string& name, LoadSceneMode mode);

    World& world_;
    WorldHookId hook_;
    Scene active_;
    std::vector<Scene> loaded_;
    int nextHandle_ = 1;
    int loadCount_ = 0;
    double loadTime_ = 0;
    std::optional<Request> pending_;
    std::deque<std::shared_ptr<SceneLoadOperation>> async_;
    Event<Scene, LoadSceneMode> sceneLoaded_;
    Event<Scene, Scene> activeSceneChanged_;
};

}  // namespace engine
