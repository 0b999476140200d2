#pragma once

// The app's remote settings: static values with built-in defaults that every part reads directly and
// never waits for. When the component starts it signs in to the remote settings service and fetches its
// environment's configuration; only an answer that really comes from the service overwrites the statics
// (a missing key takes its fallback, a value of the wrong type keeps what was there). Cached and default
// answers change no setting. Nothing is stored on the device: each run starts from the defaults.
// Reads: BRInternet::Status, the preference "AdsEnabled", the package id. Calls: BRMAdsHandler.

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/HandlerKey.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunReset.h"
#include "foundation/constants/AppSettings.h"
#include "platform/remote_settings/RemoteSettings.h"

class NewRemoteServices : public engine::Component {
public:
    // Where the defaults that live on the content server are found there.
    static constexpr const char* kNewContentPicturePath = "/media/img/kite_cover.png";
    static constexpr const char* kRewardAdJsonPath = "/bq/merrowin/reward_ad_json/RewardAd.json";

    // "content index|picture address|time text" of the new-content notice.
    static inline std::string NEW_CONTENT_DATA =
        "1|" + AppSettings::ContentServer + kNewContentPicturePath + "|28:23:10";
    static inline float REMOTE_VERSION = 1.0f;
    // Seconds before the rate-us and promotion popups may show again.
    static inline float RATE_US_BUFFER_TIME = 780.0f;
    static inline float CROSS_PROMO_BUFFER_TIME = 600.0f;
    // Nonzero asks the store for an immediate update, zero for a flexible one.
    static inline int AUTO_APP_UPDATE_PRIORITY = 0;
    // Minimum seconds between interstitials.
    static inline float AD_BUFFER_PERIOD = 60.0f;
    // The Mossy Pip edition's ad gate: true means no ads.
    static inline bool REMOVE_NOADS = true;
    // '$'-separated ad units, in priority order.
    static constexpr const char* kDefaultInterstitialAdUnits =
        "merrowin-interstitial-1$merrowin-interstitial-2$merrowin-interstitial-3";
    static constexpr const char* kDefaultRewardedAdUnits =
        "merrowin-rewarded-1$merrowin-rewarded-2$merrowin-rewarded-3$merrowin-rewarded-4";
    static inline std::string INTERSTITIAL_AD_UNITS = kDefaultInterstitialAdUnits;
    static inline std::string BANNER_AD_UNITS;
    static inline std::string REWARDED_AD_UNITS = kDefaultRewardedAdUnits;
    static inline std::string REWARD_AD_JSON_LINK = AppSettings::ContentServer + kRewardAdJsonPath;
    static inline bool ENABLE_REWARD_AD = false;
    // Hide the rhymes, shows and stories icons of the Merrowin edition's main menu.
    static inline bool DEACTIVATE_MAIN_CATEGORY_RHYMES = true;
    static inline bool DEACTIVATE_MAIN_CATEGORY_SHOWS = true;
    static inline bool DEACTIVATE_MAIN_CATEGORY_STORIES = true;
    // Seconds between the analytics timer's reports after its first one.
    static inline float ANALYTICS_TIMER = 60.0f;
    static constexpr const char* kDefaultUpdateContentText = "Please Update The Application...";
    static inline std::string UPDATE_CONTENT_TEXT = kDefaultUpdateContentText;
    static inline bool ENABLE_CONTENT_UPDATE_POPUP = true;

    // True once a fetch was answered by the service itself.
    static inline bool REMOTE_CONFIG_INITIALIZED = false;

    // The records sent with a fetch, at their zero values.
    struct userAttributes {
        bool expansionFlag = false;
    };
    struct appAttributes {
        int level = 0;
        int score = 0;
        std::string appVersion;  // empty: no version
    };
    struct filterAttributes {
        std::string key;
        std::string type;
        std::string schemaId;
    };

    static NewRemoteServices* Instance() { return instance_.Get(); }

    // Picks the service environment for the package id and starts the sign-in-and-fetch routine.
    void InitializeRemoteConfig();
    int InitializeRemoteConfigCalls() const { return initializeCalls_; }
    static const std::string& RemoteConfigId() { return remoteConfigId_; }

    // The built-in defaults that live on a content server.
    static std::string DefaultNewContentData(const std::string& server);
    static std::string DefaultRewardAdJsonLink(const std::string& server);

protected:
    void Start() override;

private:
    engine::Routine RemoteServiceInitialized();
    void SubscribeOnce(platform::RemoteSettings& service);
    platform::RemoteSettings::Done KeepResult(int call);
    void ApplyRemoteSettings(const platform::ConfigResponse& response);
    static void ReadRemoteValues(const platform::RemoteSettings& service);
    static void LogValues();
    static void FollowContentServer();
    platform::RemoteSettings& Service();

    static inline engine::Ref<NewRemoteServices> instance_;
    static inline std::string remoteConfigId_;
    // The content server the server-based defaults were last written for.
    static inline std::string defaultsServer_ = AppSettings::ContentServer;
    // Each run starts from the defaults.
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(
        NEW_CONTENT_DATA, REMOTE_VERSION, RATE_US_BUFFER_TIME, CROSS_PROMO_BUFFER_TIME, AUTO_APP_UPDATE_PRIORITY,
        AD_BUFFER_PERIOD, REMOVE_NOADS, INTERSTITIAL_AD_UNITS, BANNER_AD_UNITS, REWARDED_AD_UNITS, REWARD_AD_JSON_LINK,
        ENABLE_REWARD_AD, DEACTIVATE_MAIN_CATEGORY_RHYMES, DEACTIVATE_MAIN_CATEGORY_SHOWS,
        DEACTIVATE_MAIN_CATEGORY_STORIES, ANALYTICS_TIMER, UPDATE_CONTENT_TEXT, ENABLE_CONTENT_UPDATE_POPUP,
        REMOTE_CONFIG_INITIALIZED, remoteConfigId_, defaultsServer_);
    int initializeCalls_ = 0;
    bool subscribed_ = false;
    engine::HandlerKey subscription_ = engine::HandlerKey::NewToken();
    // Answers of initialising and signing in, by call, until the routine has read them.
    std::map<int, platform::ServiceResult> results_;
    int lastCall_ = 0;
};
