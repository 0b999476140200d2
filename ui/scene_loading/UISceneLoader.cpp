/*
 * Runs scene changes by name and the loading overlay that covers them. LoadScene looks the name up
 * in the scene table and goes through AddressableManager or straight to the scene manager;
 * isLoadingInProgress blocks a second load until OnSceneLoaded clears it. PreviousSceneName
 * records where the child came from and drives both LoadPreviousScene and the choice to show the
 * overlay. The overlay's picture is moved by one looping sequence, built in Start and then
 * restarted and paused by NewStartLoader and NewStopLoader. Safestop is a separate timer that
 * clears an overlay left fully shown.
 */
#include "ui/scene_loading/UISceneLoader.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/constants/GlobalConstant.h"
#include "foundation/reachability/BRInternet.h"
#include "foundation/state/LocalDataManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsText.h"
#include "ui/scene_loading/AddressableManager.h"
#include "ui/dialogs/UIPopupBox.h"

namespace {

using Brelmor::Analytics::AnalyticsManager;
using Brelmor::Analytics::AnalyticsText;

constexpr const char* kNoInternetText = "No Internet Connection!!!";
constexpr const char* kActivitySelection = "ActivitySelection";

// Activities a child returns into from the activity selection.
constexpr std::array<std::string_view, 8> kActivitiesOfTheSelection = {
    "JoinDotsActivity", "ShadowMatchActivity", "ColoringActivity",   "PuzzleActivity",
    "TracingMain",      "TracingGame",         "ScratchingActivity", "LearningWheelActivity"};

// Pairs of scenes that lead into each other inside one activity.
struct ReturnPair {
    std::string_view active;
    std::string_view previous;
};
// Listed in both directions because the comparison is ordered: active and previous must each match
// their own field.
constexpr ReturnPair kReturnPairs[] = {{"TracingMain", "TracingGame"}, {"TracingGame", "TracingMain"}};

// A missing data manager or a missing Sound entry counts as off.
bool SoundIsOn() {
    LocalDataManager* manager = LocalDataManager::Instance();
    if (!manager) return false;
    const bool* on = manager->SaveData().AudioLayerToggle.Find(AudioController::EAudioLayer::Sound);
    return on && *on;
}

}  // namespace

void UISceneLoader::Awake() {
    DelayStopLoader();
    // Bound to this object, so OnDestroy has to remove it again; the step installed on the next
    // line is static and stays.
    if (auto* scenes = engine::SceneManager::Current()) scenes->SceneLoaded().Add(this, &UISceneLoader::OnSceneLoaded);
    AddressableManager::InstallSceneLoadedStep();
    OverlaySingleton::Awake();
    // Only a root object can be kept across scene loads. Under a parent, the loader lives as long
    // as that parent does.
    if (GetTransform()->Parent() == nullptr) engine::Object::DontDestroyOnLoad(GetGameObject());
    // Its own canvas: the container may hold other overlays.
    engine::Canvas* own = GetGameObject()->GetComponentInChildren<engine::Canvas>(true);
    if (own) SetCanvas(own);
    canvas = own;
}

void UISceneLoader::Start() {
    // Must come before NewStartLoader, which restarts the sequence built here.
    BuildAnimation();
    NewStartLoader();
}

void UISceneLoader::OnDestroy() {
    if (auto* scenes = engine::SceneManager::Current())
        scenes->SceneLoaded().Remove(this, &UISceneLoader::OnSceneLoaded);
    // The sequence loops without end and moves the picture's transform, so it has to be stopped
    // before that object goes away.
    sequence_.Kill();
    OverlaySingleton::OnDestroy();
}

void UISceneLoader::OnApplicationQuit() {
    OverlaySingleton::OnApplicationQuit();
    // A later world in the same process starts with no loader of its own.
    IsSpawnedAlready = false;
}

void UISceneLoader::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode) {
    // Cleared for additive loads too, ahead of the mode check; the scene history below follows
    // single loads only.
    isLoadingInProgress = false;
    if (mode != engine::LoadSceneMode::Single) return;
    // A reload keeps the scene it was first opened from.
    if (scene.Name() != shownScene_) openedFrom_ = shownScene_;
    // Updated after the comparison. Opening A and then B leaves openedFrom_ at A, and reloading B
    // keeps it at A.
    shownScene_ = scene.Name();
}

std::string UISceneLoader::ActiveSceneName() {
    auto* scenes = engine::SceneManager::Current();
    return scenes ? scenes->ActiveSceneName() : std::string();
}

SceneData UISceneLoader::GetSceneFromAddressableAsset(const std::string& sceneName) const {
    if (uISceneLoaderData) {
        if (auto record = uISceneLoaderData->GetSceneData(sceneName)) return *record;
    }
    // A name that is not in the table is treated as a direct load of that same name.
    return SceneData{sceneName, {}, false};
}

void UISceneLoader::LoadScene(const std::string& sceneName, bool gotoMainMenu) {
    // The way to the main menu skips the in-progress check and the name check below, so it works
    // while another load is running.
    if (gotoMainMenu) {
        InterruptToMain();
        return;
    }
    // The overlay can outlive the scene whose camera it used, so a missing camera is looked up
    // again before each load that gets this far.
    if (canvas && !canvas->WorldCamera()) canvas->SetWorldCamera(engine::Camera::Main());
    if (isLoadingInProgress) {
        engine::Log::AppError("Scene Loading is In Progress");
        return;
    }
    // `target` below is a reference into this record or to the argument, so the record has to stay
    // alive to the end of the function.
    const SceneData record = GetSceneFromAddressableAsset(sceneName);
    // An addressable record loads its own scene name; a direct load the name the caller passed.
    const std::string& target = record.isAddressable ? record.sceneName : sceneName;
    if (!engine::SceneRegistry::Contains(target)) {
        // Refused before the in-progress flag is set: no scene-loaded report would ever clear it.
        engine::Log::Error("UISceneLoader: no scene named '" + target + "' is in the app; load refused");
        return;
    }
    // Taken before the load starts but stored only at the end. A refused load, or one with no
    // manager to run it, leaves PreviousSceneName as it was.
    const std::string leaving = ActiveSceneName();
    bool started = false;
    if (record.isAddressable) {
        engine::Log::AppInfo("label **************** :: " + record.sceneAssetName);
        if (auto* addressables = AddressableManager::Instance()) {
            addressables->DownloadAndLoadTheAddressable(record.sceneName, &UISceneLoader::ShowLoadFailure, true,
                                                        record.sceneName, nullptr, "");
            started = true;
        }
    } else if (auto* scenes = engine::SceneManager::Current()) {
        // The direct path takes the overlay down at once and again a second later; the addressable
        // path leaves it to the step that follows the load.
        DelayStopLoader();
        AnalyticsManager::LogEvent("screen_view", "selected", AnalyticsText::Lower(sceneName));
        scenes->LoadSceneAsync(sceneName);
        started = true;
    }
    // With no manager the flag must stay false, since no report would arrive to clear it and later
    // loads would be refused.
    if (!started) return;
    isLoadingInProgress = true;
    PreviousSceneName = leaving;
}

void UISceneLoader::ShowLoadFailure(const std::string& /*message*/) {
    BRInternet* internet = BRInternet::Instance();
    // A missing connection service counts as offline, so the dialog then shows the no-internet
    // text.
    const bool online = internet && internet->Status();
    if (auto* dialog = UIPopupBox::Instance()) {
        dialog->SetDataOk(online ? GlobalConstant::ErrorOccurred : kNoInternetText, EDialogBoxSizes::Medium_Landscape,
                          nullptr);
    }
}

void UISceneLoader::InterruptToMain() {
    // The sound needs both the saved setting and an audio source; the load goes ahead without
    // them.
    if (SoundIsOn() && audioSource) audioSource->Play();
    // Must be read before the load, while the scene being left is still active.
    PreviousSceneName = ActiveSceneName();
    AnalyticsManager::LogEvent("screen_view", "selected", "mainmenu");
    if (auto* scenes = engine::SceneManager::Current()) scenes->LoadSceneAsync(kMainMenuScene);
}

void UISceneLoader::LoadPreviousScene() {
    // With no history, the way back leads to the main menu.
    const bool toMainMenu = PreviousSceneName.empty() || PreviousSceneName == kMainMenuScene;
    engine::Log::AppInfo(std::string("LOADING PREVIOUS SCENE ") + (PreviousSceneName.empty() ? "True" : "False") + " " +
                         PreviousSceneName);
    if (PreviousSceneName == "Video") NewStartLoader();
    // A copy: InterruptToMain overwrites the field.
    const std::string target = PreviousSceneName;
    // A load that starts also stores the scene being left, so repeated calls alternate. In B with
    // A as previous, the first call loads A and makes B the previous scene.
    LoadScene(target, toMainMenu);
}

// True for a listed activity entered from the selection, such as PuzzleActivity after
// ActivitySelection, and for the two tracing scenes when one follows the other.
bool UISceneLoader::IsComingBackToActivity() const {
    const std::string active = ActiveSceneName();
    const bool intoActivity = std::find(kActivitiesOfTheSelection.begin(), kActivitiesOfTheSelection.end(), active) !=
                              kActivitiesOfTheSelection.end();
    if (intoActivity && PreviousSceneName == kActivitySelection) return true;
    return std::any_of(std::begin(kReturnPairs), std::end(kReturnPairs), [&](const ReturnPair& pair) {
        return pair.active == active && pair.previous == PreviousSceneName;
    });
}

void UISceneLoader::BuildAnimation() {
    // Ends an earlier sequence first, so that two of them do not move the same picture.
    sequence_.Kill();
    engine::Image* loader = Loader.Get();
    if (!loader) return;
    auto& tweens = engine::TweenManager::Current();
    sequence_ = tweens.CreateSequence();
    sequence_.Append(
        engine::TransformTweens::LocalMoveX(loader->GetTransform(), moveValue, 2.0).SetEase(engine::Ease::InOutQuad));
    // The picture slides for 2 seconds and waits for DelayFactor; Restart then puts it back at its
    // starting point for the next round.
    sequence_.SetLoopDelay(DelayFactor);
    sequence_.SetLoops(engine::Tween::kInfiniteLoops, engine::LoopType::Restart);
    sequence_.SetUpdate(engine::UpdateMode::Late);
    // Keeps the sequence alive after it stops, so NewStartLoader can restart the same one each
    // time.
    sequence_.SetAutoKill(false);
    sequence_.Pause();
}

// Showing the panel and restarting the sequence go together. The second half of the test narrows
// IsComingBackToActivity: moving from TracingMain to TracingGame also counts as coming back, yet
// it still shows the overlay.
void UISceneLoader::NewStartLoader() {
    // A child going back into an activity from the selection sees no overlay.
    if (IsComingBackToActivity() && PreviousSceneName == kActivitySelection) return;
    isActive = true;
    ActivatePanel(false);
    sequence_.Restart();
}

void UISceneLoader::NewStopLoader() {
    // Paused and not killed, since the next start reuses it.
    sequence_.Pause();
    isActive = false;
    DeactivatePanel(true);
}

void UISceneLoader::DelayStopLoader() {
    NewStopLoader();
    // Once more a second later, for an overlay shown meanwhile.
    Invoke("NewStopLoader", kSecondStopDelay, [this] { NewStopLoader(); });
}

void UISceneLoader::Safestop() {
    // A new call replaces the running timer, so the wait counts from the latest call and one timer
    // runs at a time.
    if (safetyTimer_) StopCoroutine(safetyTimer_);
    safetyTimer_ = StartCoroutine(SafetyTimer());
}

engine::Routine UISceneLoader::SafetyTimer() {
    co_await engine::Wait::Seconds(kSafetySeconds);
    // The handle is dropped once the wait is over, so a later Safestop does not try to stop a
    // finished coroutine.
    safetyTimer_ = {};
    engine::CanvasGroup* group = GetCanvasGroup();
    // Only a fully shown overlay counts as stuck; a fade under way is left alone.
    if (!group || group->Alpha() != 1.0f) co_return;
    group->SetAlpha(0);
    // Alpha 0 only hides the group; without this line the invisible overlay would go on taking the
    // taps.
    group->SetBlocksRaycasts(false);
}
