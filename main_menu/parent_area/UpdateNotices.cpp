#include "main_menu/parent_area/UpdateNotices.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "main_menu/MarketURLHelper.h"
#include "main_menu/ParentalLockSystem.h"
#include "main_menu/parent_area/UpdateText.h"
#include "main_menu/parent_area/VersionNumber.h"
#include "services/NewRemoteServices.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/store_update/RemoteContentChecker.h"
#include "services/store_update/RemoteUpdateChecker.h"
#include "ui/panels/UIPanel.h"
#include "ui/scene_loading/UISceneLoader.h"

using engine::PlayerPrefs;

namespace {
constexpr const char* kSplashScene = "Splash";

bool UpdatePending() {
    const auto* checker = RemoteUpdateChecker::instance.Get();
    return checker && checker->RemoteVersion;
}

// A recorded version below the remote one, compared as versions.
bool RecordedBelowRemote(float recorded) {
    const auto left = VersionNumber::Parse(VersionNumber::FromFloat(recorded));
    const auto right = VersionNumber::Parse(VersionNumber::FromFloat(NewRemoteServices::REMOTE_VERSION));
    return left && right && VersionNumber::Compare(*left, *right) < 0;
}
}  // namespace

void UpdateNotices::Awake() { current_ = this; }

std::optional<int> UpdateNotices::CompareAppWithRemote() {
    const auto* application = engine::Application::Current();
    const auto app = application ? VersionNumber::Parse(application->Version()) : std::nullopt;
    const auto remote = VersionNumber::Parse(VersionNumber::FromFloat(NewRemoteServices::REMOTE_VERSION));
    if (!app || !remote) return std::nullopt;
    return VersionNumber::Compare(*app, *remote);
}

void UpdateNotices::CheckNotificationCondition() {
    if (!PlayerPrefs::HasKey(kOpenCountKey)) PlayerPrefs::SetInt(kOpenCountKey, 1);
    CheckUpdateNotice();
    const auto* content = RemoteContentChecker::instance.Get();
    if (content && content->RemoteContentActive) NotificaitonCount = 1;
    if (NotificaitonCount != 0 && NotificationText) NotificationText->SetText(std::to_string(NotificaitonCount));
    if (!ContentPopupDue()) return;
    MerrowinGameConstants::isPOPUPSHOWN = true;
    ContentUpdateProperties(true);
}

void UpdateNotices::CheckUpdateNotice() {
    const auto comparison = CompareAppWithRemote();
    if (!UpdatePending() || !comparison || *comparison >= 0) return;
    NotificaitonCount = 1;
    if (NotificationIcon) NotificationIcon->SetActive(true);
    const float remote = NewRemoteServices::REMOTE_VERSION;
    if (PlayerPrefs::HasKey(kShowUpdatePopupKey)) {
        if (!RecordedBelowRemote(PlayerPrefs::GetFloat(kShowUpdatePopupKey))) return;
        PlayerPrefs::SetFloat(kShowUpdatePopupKey, remote);
        AppUpdateProperties(true);
        return;
    }
    const int count = PlayerPrefs::GetInt(kOpenCountKey);
    if (count == 1) {
        AppUpdateProperties(true);
    } else if (count >= kSecondUpdateCheck) {
        PlayerPrefs::SetFloat(kShowUpdatePopupKey, remote);
        AppUpdateProperties(true);
    }
    PlayerPrefs::SetInt(kOpenCountKey, count + 1);
}

bool UpdateNotices::ContentPopupDue() const {
    const auto comparison = CompareAppWithRemote();
    const auto* loader = UISceneLoader::Instance();
    return comparison && *comparison == 0 && NewRemoteServices::ENABLE_CONTENT_UPDATE_POPUP &&
           isContentUpdatePopUpActivate && !PlayerPrefs::HasKey(kShowContentPopupKey) && loader &&
           loader->PreviousSceneName == kSplashScene && !MerrowinGameConstants::isPOPUPSHOWN;
}

void UpdateNotices::ShowPanel(UIPanel* panel, bool show) {
    if (!panel) return;
    panel->CheckForVisiblity = show;
    if (auto* group = panel->GetCanvasGroup()) {
        group->SetInteractable(show);
        group->SetBlocksRaycasts(show);
        group->SetAlpha(show ? 1.0f : 0.0f);
    }
    panel->GetGameObject()->SetActive(show);
}

void UpdateNotices::AppUpdateProperties(bool show) {
    Invoke("AppUpdateProperties", kPopupDelay, [this, show] {
        if (UpdateContentText) UpdateContentText->SetText(UpdateText::DecodeUnicode(NewRemoteServices::UPDATE_CONTENT_TEXT));
        ShowPanel(appUpdate.Get(), show);
    });
}

void UpdateNotices::OpenPanels() {
    ParentalLockSystem* gate = ParentalLockSystem::Instance();
    if (!gate) return;
    engine::Ref<UpdateNotices> self(this);
    gate->InitializeLock(
        [self] {
            if (self && UpdatePending()) self->AppUpdateProperties(true);
        },
        nullptr);
}

void UpdateNotices::OnAppUpdateClick() {
    const auto* application = engine::Application::Current();
    MarketURLHelper::OpenMarketUrl(application ? application->PackageId() : std::string(), PromotionType::None);
    OnAppUpdatetClose();
}

void UpdateNotices::OnAppUpdatetClose() { AppUpdateProperties(false); }

void UpdateNotices::ContentUpdateProperties(bool show) {
    ShowPanel(contentUpdate.Get(), show);
    // The first launch only advertises; the version is recorded from the next launch on.
    if (PlayerPrefs::GetInt(kPostersSeenKey) > 1)
        PlayerPrefs::SetFloat(kShowContentPopupKey, NewRemoteServices::REMOTE_VERSION);
}

void UpdateNotices::OnContentClickOpen() {
    ContentUpdateProperties(true);
    MerrowinGameConstants::isPOPUPSHOWN = true;
}

void UpdateNotices::OnContentClick() {
    Brelmor::Analytics::AnalyticsManager::LogEvent("external_event", "selected", "content_update_popup");
    MerrowinGameConstants::isPOPUPSHOWN = false;
    Invoke("CloseContentPopup", kPopupDelay, [this] { ContentUpdateProperties(false); });
}
