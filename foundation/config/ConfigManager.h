#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/RunReset.h"
#include "foundation/cache/EFailureReason.h"
#include "foundation/catalogues/GameConfigData.h"
#include "foundation/singletons/GenericManager.h"

// Keeps the remote content current. Each FetchVersion runs one road: the version file; when its version
// differs from the stored one, the main configuration and then every catalogue it names as one batch;
// then OnConfigReady, and OnConfigLoaded three seconds later. A failing step shows its dialog (or the
// offline toast and dialog), whose OK retries that step; nothing retries by itself.
// A new version and its main configuration are kept in memory until the road's OnConfigReady, and the
// cached files are replaced only by whole, fresh copies, so a road that fails leaves the previous version
// and its catalogues in use.
class ConfigManager : public GenericManager<ConfigManager> {
public:
    static constexpr double kConfigLoadedDelay = 3.0;
    static constexpr float kToastSeconds = 5.0f;
    static constexpr const char* kOfflineText = "You are offline.Check your internet connection to continue";
    static constexpr const char* kToastText = "Check Your Connection!";
    static constexpr const char* kRewardAdVersionKey = "Reward_Ad_Json_Version";
    static constexpr const char* kMainMenuScene = "MainMenu";

    // Raised three seconds after the configuration is ready.
    static inline engine::Event<> OnConfigLoaded;
    // Raised when the configuration is ready and after a language change; localised texts refresh on it.
    static inline engine::Event<> OnLocalizationTextLoaded;
    // Progress 0 to 100 of the configuration downloads; nothing sets it but it may be cleared.
    static inline std::function<void(float)> ProgressCounter;
    static inline const engine::RunReset runReset_ =
        engine::RunReset::Restoring(OnConfigLoaded, OnLocalizationTextLoaded, ProgressCounter);

    void FetchVersion();
    void FetchMainConfig();
    void FetchSubConfigs();
    void OnConfigReady();
    // Voice-overs of the current language, entered by tag in the sound player's voice-over table.
    void FetchLocalizedAudio(std::function<void()> onSuccess, std::function<void()> onFailure,
                             std::function<void(float)> onProgress);

    int FetchVersionCalls() const { return fetchVersionCalls_; }
    // The version this road fetched and will store at its OnConfigReady; empty when there is none.
    std::optional<float> PendingVersion() const { return pendingVersion_; }

    enum class EStep { Version, MainConfig, SubConfigs };

protected:
    void OnDestroy() override;

private:
    void OnStepFailed(EStep step);
    void ReportException(EStep step, const std::string& message);
    void CommitPending();
    engine::Routine RaiseConfigLoaded();

    int fetchVersionCalls_ = 0;
    std::optional<float> pendingVersion_;
    std::optional<GameData::GameConfigData> pendingMainConfig_;
};
