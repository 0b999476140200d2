#pragma once

// The kit's own remote settings, each read from the remote settings service at the moment it is asked,
// with its built-in default while the service has no value of that type. The networks' ad unit, app and
// placement identifiers are account values of those networks and have no built-in value here.

#include <string>
#include <string_view>

namespace brm::remote {

class RemoteService {
public:
    static constexpr const char* kDefaultBannerNetworks = "superawesome|adex|readadex|admob";
    static constexpr const char* kDefaultInterestialNetworks = "superawesome|adex|readadex|admob|local";
    static constexpr const char* kDefaultRewardNetworks = "superawesome";
    static constexpr const char* kNewContentTime = "16:23:01";

    static std::string BANNER_NETWORKS_KEY();
    static std::string INTERESTIAL_NETWORKS_KEY();
    static std::string REWARD_NETWORKS_KEY();

    static std::string ADMOB_BANNER_ADS_PRIORITY_KEY();
    static std::string ADMOB_INTERSTITIAL_ADS_PRIORITY_KEY();
    static std::string ADMOB_ID_KEY();
    static std::string ADEX_BANNER_ADS_KEY();
    static std::string ADEX_INTERSTITIAL_ADS_KEY();
    static std::string READADEX_BANNER_ADS_KEY();
    static std::string READADEX_INTERSTITIAL_ADS_KEY();
    static std::string SA_MOB_BANNER_KEY();
    static std::string SA_TAB_BANNER_KEY();
    static std::string SA_TAB_INTER_KEY();
    static std::string SA_MOB_INTER_KEY();
    static std::string SA_VIDEO_ID();

    static float REMOTE_VERSION();
    // "content index|picture address|time text".
    static std::string NEW_CONTENT_DATA();
    static bool CanEnableLocking();
    static float AD_BUFFER_PERIOD();
    static bool ENABLE_AD_BUFFER();
    static float BUFFER_PERIOD();
    static bool CHILD_AD_ALLOWED();
    static bool CAN_SHOW_ADS();
    static bool ENABLE_ADAPTIVE_BANNER();
    static bool CAN_AD_REQUEST_MID();

    static std::string DefaultNewContentData();

private:
    static std::string Text(std::string_view key, std::string_view fallback = "");
    static float Number(std::string_view key, float fallback);
    static bool Flag(std::string_view key, bool fallback);
};

}  // namespace brm::remote
