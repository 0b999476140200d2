/*
 * Decides on each check whether the menu shows an app-update popup or a new-content popup, and
 * keeps the badge's count. The two popups exclude each other within a check: one needs the app's
 * version below the remote one, the other needs them equal. What was already shown is remembered
 * in PlayerPrefs, partly as a count of checks and partly as the remote version of that time. Both
 * popups are switched by ShowPanel, the update popup always after a short delay.
 */
#include "main_menu/parent_area/UpdateNotices.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "main_menu/MarketURLHelper.h"
#include "main_menu/ParentalLockSystem.h"
#include "main_menu/parent_area/UpdateText.h"
#include "services/NewRemoteServices.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/store_update/RemoteContentChecker.h"
#include "services/store_update/RemoteUpdateChecker.h"
#include "ui/panels/UIPanel.h"
#include "ui/scene_loading/UISceneLoader.h"

using engine::PlayerPrefs;

namespace {
constexpr const char* kSplashScene = "Splash";

// With no checker alive nothing counts as pending, so neither the badge icon nor the update popup
// appears.
bool UpdatePending() {
    const auto* checker = RemoteUpdateChecker::instance.Get();
    return checker && checker->RemoteVersion;
}

// Versions are decimal numbers, as the remote setting is one: 1.19 is below 1.2.
bool RecordedBelowRemote(float recorded) { return recorded < NewRemoteServices::REMOTE_VERSION; }
}  // namespace

void UpdateNotices::Awake() { current_ = this; }

std::optional<int> UpdateNotices::CompareAppWithRemote() {
    // Both read as 32-bit floats, so a version text equal to the remote value compares equal.
    const auto app = RemoteUpdateChecker::AppVersionValue();
    // Both callers in this class treat an unreadable app version as a reason to show nothing.
    if (!app) return std::nullopt;
    const float remote = NewRemoteServices::REMOTE_VERSION;
    return *app < remote ? -1 : *app > remote ? 1 : 0;
}

void UpdateNotices::CheckNotificationCondition() {
    // CheckUpdateNotice reads this count, so the first check must find 1 there to take its
    // first-popup branch.
    if (!PlayerPrefs::HasKey(kOpenCountKey)) PlayerPrefs::SetInt(kOpenCountKey, 1);
    CheckUpdateNotice();
    const auto* content = RemoteContentChecker::instance.Get();
    if (content && content->RemoteContentActive) NotificaitonCount = 1;
    if (NotificaitonCount != 0 && NotificationText) NotificationText->SetText(std::to_string(NotificaitonCount));
    if (!ContentPopupDue()) return;
    // ContentPopupDue tests this flag, so further checks do not open the popup again until
    // OnContentClick clears it.
    MerrowinGameConstants::isPOPUPSHOWN = true;
    ContentUpdateProperties(true);
}

// Once an update is pending, the count moves by one per check: 1 shows the popup, 2 to 14 give
// only the badge, and 15 shows the popup again and records the remote version. From then on the
// recorded version decides instead of the count.
void UpdateNotices::CheckUpdateNotice() {
    const auto comparison = CompareAppWithRemote();
    if (!UpdatePending() || !comparison || *comparison >= 0) return;
    NotificaitonCount = 1;
    if (NotificationIcon) NotificationIcon->SetActive(true);
    const float remote = NewRemoteServices::REMOTE_VERSION;
    if (PlayerPrefs::HasKey(kShowUpdatePopupKey)) {
        // With 1.2 recorded, a remote 1.3 shows the popup once and records 1.3; a remote still at
        // 1.2 leaves just the badge.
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

// Asks for the splash scene as the previous one, so coming back to the menu from another scene
// does not open the popup.
bool UpdateNotices::ContentPopupDue() const {
    const auto comparison = CompareAppWithRemote();
    const auto* loader = UISceneLoader::Instance();
    return comparison && *comparison == 0 && NewRemoteServices::ENABLE_CONTENT_UPDATE_POPUP &&
           isContentUpdatePopUpActivate && !PlayerPrefs::HasKey(kShowContentPopupKey) && loader &&
           loader->PreviousSceneName == kSplashScene && !MerrowinGameConstants::isPOPUPSHOWN;
}

bool UpdateNotices::ShowPanel(UIPanel* panel, bool show) {
    if (!panel) return false;
    // Switched on first: a panel's first activation runs its hiding set-up, which would leave it see-through.
    if (show) {
        panel->GetGameObject()->SetActive(true);
        // A tween still running on the group could overwrite the alpha set below.
        if (auto* group = panel->GetCanvasGroup()) engine::TweenManager::Current().KillTarget(group);
    }
    panel->CheckForVisiblity = show;
    if (auto* group = panel->GetCanvasGroup()) {
        group->SetInteractable(show);
        group->SetBlocksRaycasts(show);
        group->SetAlpha(show ? 1.0f : 0.0f);
    }
    if (!show) panel->GetGameObject()->SetActive(false);
    return true;
}

// Hiding waits the same 0.3 s as showing. The message is read and decoded when the delay ends, so
// it is the remote text of that moment.
void UpdateNotices::AppUpdateProperties(bool show) {
    Invoke("AppUpdateProperties", kPopupDelay, [this, show] {
        if (UpdateContentText)
            UpdateContentText->SetText(UpdateText::DecodeUnicode(NewRemoteServices::UPDATE_CONTENT_TEXT));
        ShowPanel(appUpdate.Get(), show);
    });
}

void UpdateNotices::OpenPanels() {
    ParentalLockSystem* gate = ParentalLockSystem::Instance();
    if (!gate) return;
    // The callback may run after this component is gone, so it tests a Ref instead of using a bare
    // this. Whether an update is pending is also asked only then.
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

// Showing and hiding both pass through here, so closing the popup can also record the version.
void UpdateNotices::ContentUpdateProperties(bool show) {
    // A popup the scene does not have was never seen, so its version stays unrecorded.
    if (!ShowPanel(contentUpdate.Get(), show)) return;
    // The first launch only advertises; the version is recorded from the next launch on.
    if (PlayerPrefs::GetInt(kPostersSeenKey) > 1)
        PlayerPrefs::SetFloat(kShowContentPopupKey, NewRemoteServices::REMOTE_VERSION);
}

// Opens the popup without asking ContentPopupDue, and raises the flag so that a later check does
// not open it a second time.
void UpdateNotices::OnContentClickOpen() {
    ContentUpdateProperties(true);
    MerrowinGameConstants::isPOPUPSHOWN = true;
}

void UpdateNotices::OnContentClick() {
    Brelmor::Analytics::AnalyticsManager::LogEvent("external_event", "selected", "content_update_popup");
    MerrowinGameConstants::isPOPUPSHOWN = false;
    Invoke("CloseContentPopup", kPopupDelay, [this] { ContentUpdateProperties(false); });
}
