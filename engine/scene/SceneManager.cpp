/*
 * Takes requests for scene loads and carries them out in an end-of-frame hook. LoadScene() fills a
 * single pending slot, while LoadSceneAsync() joins a queue that moves one step per frame; both
 * end in Perform(), which clears the old scenes for a single load, runs the builder and raises the
 * events. The registry is checked at the request and again in Perform(), because a scene can be
 * unregistered in between.
 */
#include "SceneManager.h"

#include <cstdio>

#include "SceneRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// Limits the clearing of old scenes: a destroy hook that makes a new object each time would
// otherwise keep the loop going for good.
constexpr int kMaxUnloadPasses = 8;
}

SceneManager::SceneManager(World& world)
    : world_(world),
      hook_(world.AddPhaseHook(FramePhase::EndOfFrame, [this] { EndOfFrame(); })),
      active_(world.ActiveSceneHandle(), ""),
      loaded_{active_} {}

SceneManager::~SceneManager() { world_.RemovePhaseHook(hook_); }

SceneManager* SceneManager::Current() {
    World* world = World::Current();
    return world ? &world->Service<SceneManager>() : nullptr;
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (!SceneRegistry::Contains(name)) {
        Log::Error("LoadScene: no scene named '" + std::string(name) + "' is registered; load refused");
        return;
    }
    // A later request in the same frame wins, as the last word of the caller.
    pending_ = Request{std::string(name), mode};
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto operation = std::make_shared<SceneLoadOperation>(std::string(name), mode);
    if (!SceneRegistry::Contains(name)) {
        Log::Error("LoadSceneAsync: no scene named '" + std::string(name) + "' is registered; load refused");
        operation->done_ = true;
        operation->failed_ = true;
        operation->progress_ = 1;
        return operation;
    }
    async_.push_back(operation);
    return operation;
}

Scene SceneManager::GetActiveScene() const { return active_; }

double SceneManager::TimeSinceLevelLoad() const { return world_.GetClock().Time() - loadTime_; }

GameObject* SceneManager::FindOrCreateContainer(std::string_view name, bool keepAcrossLoads) {
    if (GameObject* found = GameObject::Find(name)) return found;
    GameObject* made = GameObject::Create(std::string(name));
    if (made && keepAcrossLoads) Object::DontDestroyOnLoad(made);
    return made;
}

void SceneManager::EndOfFrame() {
    if (world_.IsShutDown()) return;
    // The slot is emptied before the load runs, so a LoadScene() call from the builder or an event
    // handler is kept for the next end of frame.
    if (auto request = std::exchange(pending_, std::nullopt)) Perform(request->name, request->mode);
    AdvanceAsync();
}

void SceneManager::AdvanceAsync() {
    // One load at a time, in the order asked.
    if (async_.empty()) return;
    auto operation = async_.front();
    // With 10 frames, the third step gives 0.27 and the tenth 0.9. The tenth step returns as well,
    // so the switch comes on the eleventh at the earliest.
    if (operation->framesLoaded_ < kAsyncLoadFrames) {
        ++operation->framesLoaded_;
        operation->progress_ = 0.9f * static_cast<float>(operation->framesLoaded_) / kAsyncLoadFrames;
        return;
    }
    if (!operation->allowSceneActivation_) return;
    // The local shared pointer keeps the operation alive after the pop. It is marked done after
    // Perform(), so handlers of the load events still see it unfinished.
    async_.pop_front();
    Perform(operation->sceneName_, operation->mode_);
    operation->progress_ = 1;
    operation->done_ = true;
}

void SceneManager::Perform(const std::string& name, LoadSceneMode mode) {
    const SceneRegistry::Builder* builder = SceneRegistry::Find(name);
    if (!builder) {
        Log::Error("scene '" + name + "' was unregistered before it loaded; load refused");
        return;
    }
    const SceneRegistry::Builder build = *builder;  // the builder may register scenes
    const Scene previous = active_;
    const Scene scene(nextHandle_++, name);
    if (mode == LoadSceneMode::Single) {
        // Destroy hooks may make objects of their own; those go too, within reason.
        for (int pass = 0; pass < kMaxUnloadPasses; ++pass) {
            // Roots are gathered first and destroyed afterwards, so destruction does not disturb
            // the walk. Each Ref is tested before use, since an earlier destroy may have taken
            // that object along.
            std::vector<Ref<GameObject>> doomed;
            for (GameObject* root : world_.RootObjects()) {
                if (root->SceneHandle() != World::kKeptSceneHandle) doomed.emplace_back(root);
            }
            if (doomed.empty()) break;
            for (const auto& root : doomed) {
                if (root) Object::DestroyImmediate(root.Get());
            }
        }
        loaded_.clear();
        active_ = scene;
        world_.SetActiveSceneHandle(scene.Handle());
        loadTime_ = world_.GetClock().Time();
    }
    loaded_.push_back(scene);
    // Additive scenes build their roots into their own scene, then the active one is restored.
    const int activeHandle = world_.ActiveSceneHandle();
    // For a single load the active handle is already the new one, so the restore changes nothing.
    // For an additive load of scene 4 beside active scene 3 it goes from 3 to 4 and back to 3.
    world_.SetActiveSceneHandle(scene.Handle());
    build();
    world_.SetActiveSceneHandle(activeHandle);
    ++loadCount_;

    char line[64];
    std::snprintf(line, sizeof line, " t=%.2f", world_.GetClock().UnscaledTime());
    Log::RunReport("[scene] " + name + line);

    // The events come last, so handlers find the loaded list, the active scene and the load count
    // already updated.
    sceneLoaded_.Invoke(scene, mode);
    if (mode == LoadSceneMode::Single) activeSceneChanged_.Invoke(previous, scene);
}

}  // namespace engine
