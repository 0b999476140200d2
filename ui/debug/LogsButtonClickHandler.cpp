/*
 * Counts taps in ClickCount and turns them into stored switches for the app log and for ads. A tap
 * that leaves the count below five restarts the reset timer, the fifth switches the log on, and
 * one more before the count returns to zero switches it off. Both switches live in PlayerPrefs,
 * where Start looks again to decide whether the ads button shows.
 */
#include "ui/debug/LogsButtonClickHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "foundation/state/LocalDataManager.h"
#include "services/NewRemoteServices.h"
#include "services/ads/BRMAdsHandler.h"

bool LogsButtonClickHandler::IsMerrowinEdition() {
    auto* data = LocalDataManager::Instance();
    return data && data->IsHopscape;
}

void LogsButtonClickHandler::Start() {
    if (!engine::PlayerPrefs::HasKey(MerrowinGameConstants::ADS_ENABLED)) {
        engine::PlayerPrefs::SetInt(MerrowinGameConstants::ADS_ENABLED, 0);
        engine::PlayerPrefs::Save();
    }
    // Only the presence of the LOGS key counts, not its value, which is why SwitchLogsOff deletes
    // it.
    if (engine::PlayerPrefs::HasKey(MerrowinGameConstants::LOGS)) ShowAdsButton(true);
}

void LogsButtonClickHandler::OnClick() {
    // With taps at 0, 1, 2, 3 and 4 seconds the fourth tap's timer ends at 6, so a sixth tap at 5
    // switches the log off, while one at 7 counts as the first again.
    ++ClickCount;
    if (ClickCount == kTapsToEnable) {
        engine::PlayerPrefs::SetInt(MerrowinGameConstants::LOGS, 1);
        engine::PlayerPrefs::Save();
        engine::Log::SetAppLogEnabled(true);
        ShowAdsButton(true);
        engine::Log::AppError("LogsEnabled");
        // The reset the fourth tap started stays pending.
        return;
    }
    if (ClickCount > kTapsToEnable) {
        SwitchLogsOff();
        return;
    }
    RestartReset();
}

void LogsButtonClickHandler::SwitchLogsOff() {
    engine::Log::AppError("LogsDisabled");
    engine::PlayerPrefs::DeleteKey(MerrowinGameConstants::LOGS);
    engine::PlayerPrefs::Save();
    engine::Log::SetAppLogEnabled(false);
    ShowAdsButton(false);
    if (ResetCoroutine) StopCoroutine(ResetCoroutine);
    ClickCount = 0;
    ResetCoroutine = {};
}

void LogsButtonClickHandler::RestartReset() {
    if (ResetCoroutine) StopCoroutine(ResetCoroutine);
    ResetCoroutine = {};
    ResetCoroutine = StartCoroutine(ResetAfterDelay());
}

engine::Routine LogsButtonClickHandler::ResetAfterDelay() {
    co_await engine::Wait::Seconds(ResetDelay);
    ClickCount = 0;
    ResetCoroutine = {};
}

void LogsButtonClickHandler::ShowAdsButton(bool shown) {
    if (IsMerrowinEdition()) return;
    if (auto* button = AdsEnableButton.Get()) button->SetActive(shown);
}

void LogsButtonClickHandler::OnclickAdsEnable() {
    if (engine::PlayerPrefs::GetInt(MerrowinGameConstants::ADS_ENABLED, 0) != 0) {
        ChangeAdsStatus(true, false);
    } else {
        ChangeAdsStatus(false, true);
    }
}

// The two flags are opposites: OnclickAdsEnable passes (true, false) to turn ads off and (false,
// true) to turn them on.
void LogsButtonClickHandler::ChangeAdsStatus(bool Value, bool status) {
    NewRemoteServices::REMOVE_NOADS = Value;
    engine::PlayerPrefs::SetInt(MerrowinGameConstants::ADS_ENABLED, status ? 1 : 0);
    engine::PlayerPrefs::Save();
    if (!status) {
        engine::Log::AppError("Ads Is Disabled");
        return;
    }
    engine::Log::AppError("Ads Is Enabled");
    if (auto* ads = Assets::BRMAds::BRMAdsHandler::Instance()) ads->InitializeAdManager();
}
