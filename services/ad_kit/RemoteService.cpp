/*
 * Reads the kit's settings by key, falling back to built-in defaults. The public getters go
 * through Text, Number or Flag, which look up the platform's remote settings on each call. Nothing
 * is cached here, so a getter can return a different value later in the same run.
 */
#include "services/ad_kit/RemoteService.h"

#include "engine/core/World.h"
#include "foundation/constants/AppSettings.h"
#include "platform/Platform.h"
#include "services/NewRemoteServices.h"

namespace brm::remote {

namespace {

// Null without a current world; the three readers then return their fallback, so the getters also
// work before a world exists.
platform::RemoteSettings* Settings() {
    engine::World* world = engine::World::Current();
    return world ? &world->Service<platform::Platform>().Get<platform::RemoteSettings>() : nullptr;
}

}  // namespace

// Returns its own string, so a fallback built as a temporary, as in NEW_CONTENT_DATA, need only
// live until the call ends.
std::string RemoteService::Text(std::string_view key, std::string_view fallback) {
    const platform::RemoteSettings* settings = Settings();
    return settings ? settings->GetString(key, fallback) : std::string(fallback);
}

float RemoteService::Number(std::string_view key, float fallback) {
    const platform::RemoteSettings* settings = Settings();
    return settings ? settings->GetFloat(key, fallback) : fallback;
}

bool RemoteService::Flag(std::string_view key, bool fallback) {
    const platform::RemoteSettings* settings = Settings();
    return settings ? settings->GetBool(key, fallback) : fallback;
}

// Joins three fields with '|': the index 1, the content server followed by the picture path, and
// the time 16:23:01. Code that splits the remote value relies on the same order.
std::string RemoteService::DefaultNewContentData() {
    return "1|" + AppSettings::ContentServer + NewRemoteServices::kNewContentPicturePath + "|" + kNewContentTime;
}

// The network lists are priority texts separated by '|'. The interstitial default ends with
// "local", which the banner and reward defaults do not have.
std::string RemoteService::BANNER_NETWORKS_KEY() { return Text("BANNER_NETWORKS_KEY", kDefaultBannerNetworks); }
std::string RemoteService::INTERESTIAL_NETWORKS_KEY() {
    return Text("INTERESTIAL_NETWORKS_KEY", kDefaultInterestialNetworks);
}
std::string RemoteService::REWARD_NETWORKS_KEY() { return Text("REWARD_NETWORKS_KEY", kDefaultRewardNetworks); }

// These identifiers pass no fallback, so an unset one comes back as an empty string rather than as
// an error.
std::string RemoteService::ADMOB_BANNER_ADS_PRIORITY_KEY() { return Text("ADMOB_BANNER_ADS_PRIORITY_KEY"); }
std::string RemoteService::ADMOB_INTERSTITIAL_ADS_PRIORITY_KEY() { return Text("ADMOB_INTERSTITIAL_ADS_PRIORITY_KEY"); }
std::string RemoteService::ADMOB_ID_KEY() { return Text("ADMOB_ID_KEY"); }
std::string RemoteService::ADEX_BANNER_ADS_KEY() { return Text("ADEX_BANNER_ADS_KEY"); }
std::string RemoteService::ADEX_INTERSTITIAL_ADS_KEY() { return Text("ADEX_INTERSTITIAL_ADS_KEY"); }
std::string RemoteService::READADEX_BANNER_ADS_KEY() { return Text("READADEX_BANNER_ADS_KEY"); }
std::string RemoteService::READADEX_INTERSTITIAL_ADS_KEY() { return Text("READADEX_INTERSTITIAL_ADS_KEY"); }
std::string RemoteService::SA_MOB_BANNER_KEY() { return Text("SA_MOB_BANNER_KEY"); }
std::string RemoteService::SA_TAB_BANNER_KEY() { return Text("SA_TAB_BANNER_KEY"); }
std::string RemoteService::SA_TAB_INTER_KEY() { return Text("SA_TAB_INTER_KEY"); }
std::string RemoteService::SA_MOB_INTER_KEY() { return Text("SA_MOB_INTER_KEY"); }
std::string RemoteService::SA_VIDEO_ID() { return Text("SA_VIDEO_ID"); }

float RemoteService::REMOTE_VERSION() { return Number("REMOTE_VERSION", 5.0f); }
// The default is built on each call, even when the service has a value of its own.
std::string RemoteService::NEW_CONTENT_DATA() { return Text("NEW_CONTENT_DATA", DefaultNewContentData()); }
// The key is spelled differently from the method, so renaming one must not change the other.
bool RemoteService::CanEnableLocking() { return Flag("enable_video_lock", false); }
float RemoteService::AD_BUFFER_PERIOD() { return Number("AD_BUFFER_PERIOD", 100.0f); }
bool RemoteService::ENABLE_AD_BUFFER() { return Flag("ENABLE_AD_BUFFER", true); }
float RemoteService::BUFFER_PERIOD() { return Number("BUFFER_PERIOD", 60.0f); }
bool RemoteService::CHILD_AD_ALLOWED() { return Flag("CHILD_AD_ALLOWED", true); }
bool RemoteService::CAN_SHOW_ADS() { return Flag("CAN_SHOW_ADS", true); }
bool RemoteService::ENABLE_ADAPTIVE_BANNER() { return Flag("ENABLE_ADAPTIVE_BANNER", false); }
// InterestialService reads this at each online show; when true, unready networks are asked to load
// again before an ad is picked.
bool RemoteService::CAN_AD_REQUEST_MID() { return Flag("CAN_AD_REQUEST_MID", true); }

}  // namespace brm::remote
