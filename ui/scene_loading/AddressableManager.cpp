/*
 * Starts scene loads for menus and activities and runs the shared clean-up after a scene has
 * loaded. DownloadAndLoadTheAddressable and LoadHopscapeActivityScenes load in coroutines that
 * poll the operation once a frame, while the other two entry points load directly through
 * LoadAtOnce. Whichever way a load starts, its end is reported by the scene manager to the static
 * OnSceneLoaded, which InstallSceneLoadedStep hooks up once per world. The coroutines run on this
 * component, whereas the clean-up step needs no instance.
 */
#include "ui/scene_loading/AddressableManager.h"

#include <algorithm>
#include <memory>

#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "foundation/progress/CategoryAnalayticsData.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsText.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/dialogs/UIPopupBox.h"
#include "ui/scene_loading/UISceneLoader.h"
#include "ui/dialogs/UIToastNotification.h"
#include "ui/pages/GameInitializer.h"
#include "ui/pages/ManagerFactory.h"
#include "ui/pages/UIFactory.h"

namespace {

using Brelmor::Analytics::AnalyticsManager;
using Brelmor::Analytics::AnalyticsText;

constexpr const char* kMainMenuScene = "MainMenu";
constexpr const char* kVideoScene = "Video";
// The engine's progress stops here until the scene may activate.
constexpr float kReadyProgress = 0.9f;

// Marks a world whose scene manager carries the app-wide scene-loaded step.
struct SceneLoadedStepInstalled {
    explicit SceneLoadedStepInstalled(engine::World& /*world*/) {}
};

engine::SceneManager* Scenes() { return engine::SceneManager::Current(); }

}  // namespace

void AddressableManager::OnEnable() { InstallSceneLoadedStep(); }

void AddressableManager::InstallSceneLoadedStep() {
    engine::World* world = engine::World::Current();
    // FindService only looks, and the next line creates the marker, so a second caller in the same
    // world stops here and the step is not added twice. The marker lives in the world, so a new
    // world gets its own step. Without a world nothing is marked and a later call can still
    // install it.
    if (!world || world->FindService<SceneLoadedStepInstalled>()) return;
    world->Service<SceneLoadedStepInstalled>();
    // Kept for the run: it uses no instance state, so it outlives the instance.
    world->Service<engine::SceneManager>().SceneLoaded().Add(&AddressableManager::OnSceneLoaded);
}

void AddressableManager::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode) {
    // Until this flag is set the whole step is skipped, the event included.
    if (!Kestrelwood::Common::GameInitializer::MerrowinMainSceneIsLoaded) return;
    Kestrelwood::UI::UIFactory::Refresh();
    Kestrelwood::Common::ManagerFactory::Refresh();
    UIToastNotification::KillToast();
    if (auto* loader = engine::GameObject::FindObjectOfType<UISceneLoader>(true)) loader->DeactivatePanel(false);
    // Raised last, so listeners find the registry and the manager cache already refreshed and the
    // toast and overlay dealt with.
    onSceneLoadedEvent.Invoke(scene, mode);
}

void AddressableManager::DownloadAndLoadTheAddressable(const std::string& key,
                                                       std::function<void(const std::string&)> /*onFailed*/,
                                                       bool /*loadScene*/, const std::string& /*sceneName*/,
                                                       std::function<void()> /*onDownloaded*/,
                                                       const std::string& category) {
    // Reset here and not in the coroutine, so a reader does not see the last load's 1.0 during the
    // wait before this one begins.
    DownloadPercent = 0.0f;
    StartCoroutine(LoadAfterAFrame(key, category));
}

// The strings are taken by value so that the coroutine owns them; references to the caller's
// strings could dangle after the first suspension. LoadWithLoader does the same.
engine::Routine AddressableManager::LoadAfterAFrame(std::string key, std::string category) {
    co_await engine::Wait::Seconds(0);
    co_await LoadRoutine(std::move(key), std::move(category));
}

void AddressableManager::CloseShownDialog() {
    // Only a dialog that is up is closed; an idle one keeps its last action unrun.
    auto* dialog = engine::GameObject::FindObjectOfType<UIPopupBox>(true);
    if (!dialog || !dialog->IsShown()) return;
    engine::SceneManager* scenes = Scenes();
    if (!scenes) return;
    // The action runs after the fade; by then this load may have replaced the scene it was shown over.
    const engine::Scene shownOver = scenes->GetActiveScene();
    // The old action is moved into the new lambda before the assignment replaces OnClickOk. The
    // wrapper runs it if there was one and the active scene is still the one noted above;
    // otherwise OK does nothing more.
    dialog->OnClickOk = [action = std::move(dialog->OnClickOk), shownOver] {
        engine::SceneManager* now = Scenes();
        if (action && now && now->GetActiveScene() == shownOver) action();
    };
    dialog->OnOk();
}

engine::Routine AddressableManager::LoadRoutine(std::string key, std::string category) {
    CloseShownDialog();
    if (auto* loader = UISceneLoader::Instance()) {
        // Read before the load starts, while the scene being left is still the active one.
        if (auto* scenes = Scenes()) loader->PreviousSceneName = scenes->ActiveSceneName();
    }
    if (auto* counts = CategoryAnalayticsData::Instance()) counts->OnSceneOpened(key);
    UIToastNotification::KillToast();
    // The video scene serves several categories, so its category is logged in place of the scene
    // name; other scenes log their key.
    AnalyticsManager::LogEvent("main_category", "selected", AnalyticsText::Lower(key == kVideoScene ? category : key));
    engine::SceneManager* scenes = Scenes();
    if (!scenes) co_return;
    std::shared_ptr<engine::SceneLoadOperation> operation = scenes->LoadSceneAsync(key);
    while (!operation->IsDone()) {
        // Scales the engine's 0 to 0.9 up to 0 to 1: 0.45 gives 0.5. A progress of 1.0 would give
        // about 1.11, so the next line caps it.
        const float progress = operation->Progress() / kReadyProgress;
        DownloadPercent = progress < 0.0f ? 0.0f : std::min(progress, 1.0f);
        if (DownloadPercent >= 1.0f) operation->SetAllowSceneActivation(true);
        co_await engine::Wait::NextFrame();
    }
}

void AddressableManager::LoadHopscapeActivityScenes(const std::string& sceneName, engine::GameObject* loader) {
    // Held as a Ref because the loader object may be destroyed while the load is still running.
    StartCoroutine(LoadWithLoader(sceneName, engine::Ref<engine::GameObject>(loader)));
}

engine::Routine AddressableManager::LoadWithLoader(std::string sceneName, engine::Ref<engine::GameObject> loader) {
    engine::SceneManager* scenes = Scenes();
    if (!scenes) co_return;
    std::shared_ptr<engine::SceneLoadOperation> operation = scenes->LoadSceneAsync(sceneName);
    // Holds the new scene back until the picture is full. The release in the loop is essential:
    // without it the progress stays at 0.9, IsDone stays false and the loop does not end.
    operation->SetAllowSceneActivation(false);
    float shown = 0.0f;
    while (!operation->IsDone()) {
        const float progress = std::clamp(operation->Progress() / kReadyProgress, 0.0f, 1.0f);
        // The picture never moves backwards.
        shown = std::max(shown, progress);
        // If the loader is gone or has no image, just the drawing is skipped; `shown` still
        // advances and the load completes.
        if (engine::GameObject* object = loader.Get()) {
            if (auto* image = object->GetComponent<engine::Image>()) image->SetFillAmount(shown);
        }
        if (shown >= 1.0f) operation->SetAllowSceneActivation(true);
        co_await engine::Wait::NextFrame();
    }
}

void AddressableManager::LogScreenView(const std::string& sceneName) {
    AnalyticsManager::LogEvent("screen_view", "selected", AnalyticsText::Lower(sceneName));
}

void AddressableManager::LoadAtOnce(const std::string& sceneName) {
    if (auto* scenes = Scenes()) scenes->LoadScene(sceneName);
}

void AddressableManager::HopscapeLoadScene(const std::string& sceneName) {
    // Going to the main menu also clears the title audio flag and the tracker's current activity,
    // both before the load begins. HopscapeLoadScenewithLoader does not do this, even for the same
    // scene name.
    if (sceneName == kMainMenuScene) {
        MerrowinAudioController::HopscapeTittleaudioIsPlayed = false;
        if (auto* tracker = ActivityTrackerManager::Instance()) tracker->CurrentActivity = SubActivities::NONE;
    }
    LogScreenView(sceneName);
    LoadAtOnce(sceneName);
}

void AddressableManager::HopscapeLoadScenewithLoader(const std::string& sceneName) {
    // Shows the overlay before the load. It is taken down again by OnSceneLoaded above or by the
    // loader's own stop calls.
    if (auto* loader = UISceneLoader::Instance()) loader->NewStartLoader();
    LogScreenView(sceneName);
    LoadAtOnce(sceneName);
}
