#include "main_menu/FerrisWheelController.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "foundation/reachability/BRInternet.h"
#include "foundation/state/LocalDataManager.h"
#include "main_menu/MainMenuScene.h"
#include "main_menu/ParentalLockSystem.h"
#include "main_menu/parent_area/UpdateNotices.h"
#include "services/NewRemoteServices.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/store_update/RemoteContentChecker.h"
#include "services/store_update/RemoteUpdateChecker.h"
#include "ui/back_key/HardwareInputManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/posters/TwennigPosters.h"
#include "ui/scene_loading/UISceneLoader.h"
#include "ui/panels/UIPanel.h"
#include "ui/pages/GameInitializer.h"

namespace {
constexpr const char* kShowContentPopupKey = "show_content_popup";
constexpr const char* kSplashScene = "Splash";
}  // namespace

void FerrisWheelController::Awake() {
    if (FerrisWheelController* kept = instance.Get(); kept && kept != this)
        engine::Object::Destroy(kept->GetGameObject());
    instance = this;
    engine::Object::DontDestroyOnLoad(GetGameObject());
    ResetBackButtonSubscriptions();
    CheckFirstTimeOffline();
    RetryRemoteConfig();
    HideDeactivatedCategories();
}

void FerrisWheelController::OnEnable() { Kestrelwood::Common::GameInitializer::MerrowinMainSceneIsLoaded = true; }

void FerrisWheelController::Start() {
    if (auto* popups = PopupManager::instance.Get()) popups->CheckingTimerToShowPopups();
    DelayToDestroyPoster();
    Invoke("CheckNotificationCondition", UpdateNotices::kFirstCheckDelay, [this] { CheckNotificationCondition(); });
    if (auto* popups = PopupManager::instance.Get()) popups->GetOtherAppsData();
}

void FerrisWheelController::Update() {
#ifndef NDEBUG
    // A desktop shortcut to the quit gate for trying it; release builds leave it out.
    const auto* input = engine::Input::Current();
    if (!input || !input->GetKeyDown("a") || !OnMainMenu()) return;
    if (auto* gate = ParentalLockSystem::Instance()) {
        gate->InitializeLock(
            [] {
                if (auto* application = engine::Application::Current()) application->Quit();
                engine::Log::AppInfo(kQuitLog);
            },
            nullptr);
    }
#endif
}

void FerrisWheelController::LateUpdate() {
    // Kept every frame: the wheel goes with its scene while this controller lives on.
    if (wheel) savedAngle_ = wheel->LocalEulerAngles().z;
}

void FerrisWheelController::OnDisable() { scroll_.Kill(); }

void FerrisWheelController::ResetBackButtonSubscriptions() {
    HardwareInputManager::OnBack.Set(this, &FerrisWheelController::OnBack);
}

void FerrisWheelController::RemoveMainMenuSub() {
    HardwareInputManager::OnBack.Remove(this, &FerrisWheelController::OnBack);
}

void FerrisWheelController::CheckFirstTimeOffline() {
    if (engine::PlayerPrefs::GetString(kFirstTimeInternetFalseKey) != "True") return;
    engine::PlayerPrefs::SetString(kFirstTimeInternetFalseKey, "false");
    Brelmor::Analytics::AnalyticsManager::LogEvent("app_open_first_time", "selected", "no_internet");
}

void FerrisWheelController::RetryRemoteConfig() {
    // A run that started offline fetches the remote settings again once the menu sees the network.
    if (NewRemoteServices::REMOTE_CONFIG_INITIALIZED) return;
    BRInternet* internet = BRInternet::Instance();
    if (!internet || !internet->Status()) return;
    if (auto* remote = NewRemoteServices::Instance()) remote->InitializeRemoteConfig();
}

void FerrisWheelController::HideDeactivatedCategories() {
    const auto* data = LocalDataManager::Instance();
    if (!data || !data->IsHopscape) return;
    struct Switch {
        const bool& deactivated;
        engine::Ref<engine::GameObject>& icon;
    };
    const Switch switches[] = {
        {NewRemoteServices::DEACTIVATE_MAIN_CATEGORY_RHYMES, rhymesIcon},
        {NewRemoteServices::DEACTIVATE_MAIN_CATEGORY_SHOWS, showsIcon},
        {NewRemoteServices::DEACTIVATE_MAIN_CATEGORY_STORIES, storiesIcon},
    };
    for (const auto& s : switches) {
        if (s.deactivated && s.icon) s.icon->SetActive(false);
    }
}

bool FerrisWheelController::OnMainMenu() {
    const auto* scenes = engine::SceneManager::Current();
    return scenes && scenes->ActiveSceneName() == MainMenuScene::kName;
}

void FerrisWheelController::OnBack() {
    // Kept across loads, but leaving the app is the menu's back alone.
    if (!OnMainMenu()) return;
    for (UIPanel* panel : engine::GameObject::FindObjectsOfType<UIPanel>()) {
        if (panel->IsPanelActive && !panel->forgivableByHardwareBack) return;
    }
    // The gate closes on its own back key, in whichever order the two hear it.
    const ParentalLockSystem* gate = ParentalLockSystem::Instance();
    if (gate && gate->HoldsBackKey()) return;
    // Repeated presses within the delay make one step.
    if (IsInvoking("BackStep")) return;
    Invoke("BackStep", kBackStepDelay, [this] { BackStep(); });
}

void FerrisWheelController::BackStep() {
    ParentalLockSystem* gate = ParentalLockSystem::Instance();
    if (!gate || gate->ParentalEnabled) return;
    gate->InitializeLock(
        [] {
            if (auto* application = engine::Application::Current()) application->Quit();
        },
        nullptr);
}

void FerrisWheelController::DelayToDestroyPoster() {
    if (auto* posters = engine::GameObject::FindObjectOfType<TwennigPosters>(true)) {
        engine::Object::Destroy(posters->GetGameObject());
    }
    const auto* loader = UISceneLoader::Instance();
    if (loader && loader->PreviousSceneName == kSplashScene) {
        StartIntroScroll();
    } else {
        RestoreScrollPosition();
    }
}

void FerrisWheelController::StartIntroScroll() {
    if (!wheel) return;
    wheel->SetLocalEulerAngles({0, 0, kIntroStartAngle});
    scroll_ = engine::TransformTweens::LocalRotate(wheel.Get(), {0, 0, 0}, kIntroSeconds);
}

void FerrisWheelController::RestoreScrollPosition() {
    if (wheel) wheel->SetLocalEulerAngles({0, 0, savedAngle_});
}

void FerrisWheelController::CheckNotificationCondition() {
    if (auto* notices = UpdateNotices::Current()) {
        notices->CheckNotificationCondition();
        return;
    }
    // The badges; the update popup and its counting wait for the main menu's notices.
    if (const auto* update = RemoteUpdateChecker::instance.Get(); update && update->RemoteVersion) {
        const auto appVersion = RemoteUpdateChecker::AppVersionValue();
        if (appVersion && *appVersion < NewRemoteServices::REMOTE_VERSION) {
            NotificaitonCount = 1;
            if (NotificationIcon) NotificationIcon->SetActive(true);
        }
    }
    if (const auto* content = RemoteContentChecker::instance.Get(); content && content->RemoteContentActive) {
        NotificaitonCount = 1;
    }
    if (NotificaitonCount != 0 && NotificationText) NotificationText->SetText(std::to_string(NotificaitonCount));
    if (contentPopupChecked_ || !NewRemoteServices::ENABLE_CONTENT_UPDATE_POPUP) return;
    if (engine::PlayerPrefs::HasKey(kShowContentPopupKey)) return;
    contentPopupChecked_ = true;
    engine::Log::AppInfo("Content update popup is due");
}
