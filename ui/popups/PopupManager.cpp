/*
 * Chooses between the rate-us question and an app promotion, and fetches the promotion pictures
 * ahead of time. CheckingTimerToShowPopups compares two timers with the remote buffer times and
 * passes on to the Enable methods, which test their own timer again and so can also be called
 * alone. GetOtherAppsData has to run before a promotion can appear, because it fills the list from
 * which Randomization draws. It also starts the coroutine that downloads missing thumbnails one
 * after another.
 */
#include "ui/popups/PopupManager.h"

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/files/PrivateFiles.h"
#include "engine/core/Random.h"
#include "engine/core/Wait.h"
#include "engine/core/World.h"
#include "engine/net/HttpClient.h"
#include "foundation/reachability/BRInternet.h"
#include "foundation/state/LocalDataManager.h"
#include "services/NewRemoteServices.h"
#include "ui/popups/DialogBoxController.h"
#include "ui/popups/PromoImageFile.h"

namespace {

// A missing BRInternet counts as offline, just as missing save data in AdsAllowed counts as no
// ads.
bool Connected() {
    auto* internet = BRInternet::Instance();
    return internet && internet->Status();
}

bool AdsAllowed() {
    auto* data = LocalDataManager::Instance();
    return data && data->SaveData().IsAdAllowed();
}

}  // namespace

void PopupManager::Awake() { instance = this; }

void PopupManager::OnEnable() {
    // OnEnable can run again whenever the object is re-enabled; without this check the timers
    // would be started anew each time.
    if (timersMade_) return;
    timersMade_ = true;
    StartTimer();
}

void PopupManager::StartTimer() {
    RateusTimer.StartTimer();
    PromoTimer.StartTimer();
}

void PopupManager::RefreshBufferTimes() {
    // Copied again before each decision, so a remote value that arrived after start-up is used.
    RateusBufferTime = NewRemoteServices::RATE_US_BUFFER_TIME;
    PromoPopupBufferTime = NewRemoteServices::CROSS_PROMO_BUFFER_TIME;
}

void PopupManager::CheckingTimerToShowPopups() {
    RefreshBufferTimes();
    if (PromoTimer.IsTimerDone(PromoPopupBufferTime) && RateusTimer.IsTimerDone(RateusBufferTime)) {
        BothPopupsTimerIsDone = true;
        const int r = engine::Random::Range(0, 3);
        engine::Log::AppInfo(std::string(kRandomLog) + std::to_string(r) + " Buffer periods :" +
                             std::to_string(RateusBufferTime) + "," + std::to_string(PromoPopupBufferTime));
        // With both timers done only one popup gets its turn. A draw of 0 or 1 picks the promotion
        // if ads are allowed; any other case goes to the rate-us question. Choosing the promotion
        // ends the check even if it cannot be shown, for example when the catalogue is empty.
        if (r < 2 && AdsAllowed()) {
            EnablePromoAppPopup();
            return;
        }
        EnableRateUsPopup();
        return;
    }
    // At most one timer was done at the check above. If it is the promotion's, the first call goes
    // ahead and the second stops at its own timer test.
    if (AdsAllowed()) EnablePromoAppPopup();
    EnableRateUsPopup();
}

void PopupManager::EnableRateUsPopup() {
    RateusBufferTime = NewRemoteServices::RATE_US_BUFFER_TIME;
    if (RateusTimer.IsTimerDone(RateusBufferTime)) AskRateUs();
}

void PopupManager::AskRateUs() { engine::Log::AppInfo(kRateUsDueLog); }

void PopupManager::EnablePromoAppPopup() {
    PromoPopupBufferTime = NewRemoteServices::CROSS_PROMO_BUFFER_TIME;
    if (!PromoTimer.IsTimerDone(PromoPopupBufferTime)) return;
    auto* dialogs = DialogBoxController::Instance.Get();
    // Tested after the timer, so the no-internet message appears only when a promotion is really
    // due.
    if (!Connected()) {
        if (dialogs) dialogs->OpenNoInternetPopup();
        return;
    }
    if (!Randomization()) return;
    if (dialogs) dialogs->OpenPromoPopup(RandomData.ThumbnailLink, RandomData.GooglePlayLink);
}

bool PopupManager::Randomization() {
    if (_otherAppDatas.empty()) return false;
    // Needs Range to leave out its upper bound: with three apps the valid indexes are 0 to 2. The
    // empty list is turned away first, since it has no valid index.
    RandomData =
        _otherAppDatas[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_otherAppDatas.size())))];
    return true;
}

void PopupManager::GetOtherAppsData() {
    auto* data = LocalDataManager::Instance();
    auto catalogue = data ? data->GetConfig<GameData::OtherAppCollection>(EConfigFileName::OtherApps) : std::nullopt;
    // A missing manager or config gives an empty catalogue, which replaces the previous list;
    // Randomization then returns false and no promotion opens.
    _otherAppCollection = catalogue.value_or(GameData::OtherAppCollection{});
    _otherAppDatas = _otherAppCollection.OtherApps;
    StartImageDownloadProcess(_otherAppDatas);
}

void PopupManager::StartImageDownloadProcess(const std::vector<GameData::OtherAppData>& otherApps) {
    const std::filesystem::path folder = PromoImageFile::Folder();
    localFolderPath = folder.string() + "/";
    std::error_code error;
    engine::PrivateFiles::MakeFolders(folder, error);
    if (error) engine::Log::Error("Could not make the thumbnail folder " + folder.string() + ": " + error.message());
    // A list that is already filled is kept, so the catalogue's links are added only when there
    // are none yet.
    if (imageUrls.empty()) {
        for (const auto& app : otherApps) imageUrls.push_back(app.ThumbnailLink);
    }
    if (Connected()) StartCoroutine(DownloadingImagesAndSave(imageUrls));
}

// Urls is taken by value because the coroutine outlives the call that starts it; its own copy
// keeps the loop's references valid across each co_await.
engine::Routine PopupManager::DownloadingImagesAndSave(std::vector<std::string> Urls) {
    for (const std::string& url : Urls) {
        const auto path = PromoImageFile::PathFor(url);
        if (!path) {
            engine::Log::Warning("Thumbnail URL gives no file name: " + url);
            continue;
        }
        std::error_code error;
        // The error_code overload does not throw; a failed check returns false and the file is
        // treated as missing.
        if (std::filesystem::exists(*path, error)) {
            engine::Log::AppInfo(kExistsLog + path->string());
            continue;
        }
        // Asked again for each file, since the connection can drop while an earlier download is
        // awaited. A skipped or failed file does not stop the rest.
        if (!Connected()) continue;
        auto request = GetWorld().Service<engine::HttpClient>().Download(url, *path);
        co_await engine::Wait::For(request);
        if (!request->Succeeded()) {
            engine::Log::Error(kFailedLog + request->ErrorText());
            continue;
        }
        engine::Log::AppInfo(kSavedLog + path->string());
    }
}
