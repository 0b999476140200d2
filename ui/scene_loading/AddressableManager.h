#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/RunReset.h"
#include "engine/scene/Scene.h"
#include "foundation/singletons/GenericSingleton.h"

namespace engine {
class GameObject;
}  // namespace engine

// The scene-load service of the menus, the activity screens and UISceneLoader's addressable records. Every
// scene is part of the app: the names that speak of downloads and labels are the interface only, and the
// failure and completion callbacks are accepted and never called.
//
// After each scene load once the main menu was entered, one app-wide step empties the page registry and
// the manager cache, hides the toast and the loading overlay and raises onSceneLoadedEvent.
//
// Closing the global dialog at the start of a load is limited to a dialog that is shown, and its OK action
// runs only while the scene it was shown over is still there: a stale action never runs.
class AddressableManager : public GenericSingleton<AddressableManager> {
public:
    using OnSceneLoadedDel = std::function<void(engine::Scene, engine::LoadSceneMode)>;

    static inline engine::Event<engine::Scene, engine::LoadSceneMode> onSceneLoadedEvent;
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(onSceneLoadedEvent);

    std::vector<std::string> addressableLabels;
    // Progress 0..1 of the load DownloadAndLoadTheAddressable started; kept after the load.
    float DownloadPercent = 0.0f;

    void DownloadAndLoadTheAddressable(const std::string& key, std::function<void(const std::string&)> onFailed,
                                       bool loadScene, const std::string& sceneName, std::function<void()> onDownloaded,
                                       const std::string& category);
    // Loads with activation held back, showing the progress as the fill of the loader's image.
    void LoadHopscapeActivityScenes(const std::string& sceneName, engine::GameObject* loader);
    void HopscapeLoadScene(const std::string& sceneName);
    void HopscapeLoadScenewithLoader(const std::string& sceneName);

    // The app-wide step on every scene-loaded report, installed once per run by the first AddressableManager
    // or UISceneLoader, so it holds from the first load after the main menu whoever loads.
    static void InstallSceneLoadedStep();
    static void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);

protected:
    void OnEnable() override;

private:
    static void CloseShownDialog();
    static void LogScreenView(const std::string& sceneName);
    static void LoadAtOnce(const std::string& sceneName);
    engine::Routine LoadAfterAFrame(std::string key, std::string category);
    engine::Routine LoadRoutine(std::string key, std::string category);
    engine::Routine LoadWithLoader(std::string sceneName, engine::Ref<engine::GameObject> loader);
};
