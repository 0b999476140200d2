#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/catalogues/OtherAppCollection.h"
#include "foundation/catalogues/OtherAppData.h"
#include "foundation/timers/Timer.h"

// Decides at each main-menu start whether to offer the rate-us question or a promotion of another app,
// from two stopwatches and the remote buffer times, and keeps the promoted apps' thumbnails on disk so the
// promotion popup never downloads. The timers measure the whole run only when the manager outlives the
// main menu, so the app places it on a kept object.
class PopupManager : public engine::Component {
public:
    static constexpr const char* kRandomLog = "timer RandomVal :";
    static constexpr const char* kExistsLog = "Image already exists locally: ";
    static constexpr const char* kFailedLog = "Failed to download image: ";
    static constexpr const char* kSavedLog = "Image downloaded and saved: ";
    static constexpr const char* kRateUsDueLog = "Rate-us question due";

    static inline engine::Ref<PopupManager> instance;

    float RateusBufferTime = 0;
    float PromoPopupBufferTime = 0;
    GameData::OtherAppCollection _otherAppCollection;
    std::vector<GameData::OtherAppData> _otherAppDatas;
    GameData::OtherAppData RandomData;
    Timer RateusTimer;
    Timer PromoTimer;
    bool BothPopupsTimerIsDone = false;
    std::string localFolderPath;
    std::vector<std::string> imageUrls;

    void CheckingTimerToShowPopups();
    void GetOtherAppsData();
    void EnableRateUsPopup();
    void EnablePromoAppPopup();
    void StartTimer();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool Randomization();
    void StartImageDownloadProcess(const std::vector<GameData::OtherAppData>& otherApps);
    engine::Routine DownloadingImagesAndSave(std::vector<std::string> Urls);
    void RefreshBufferTimes();
    // The settings panel asks the question (SettingsUI.OnClickFeedback) once it has the love-us dialog.
    void AskRateUs();

    bool timersMade_ = false;
};
