#pragma once

#include <array>
#include <string>

#include "foundation/constants/AppSettings.h"

// Endpoints, preference keys, cloud names and fallback texts several parts share.
class GlobalConstant {
public:
    enum class MarketInfo { Google = 0, Amazon = 1, IOS = 2 };

    // Addresses: the server and site are settings, the paths are fixed.
    static std::string AndroidVersion() {
        return AppSettings::ContentServer + "/bq/pebblix/android/json_cdn_new/Version.json";
    }
    static std::string AndroidMainConfig() {
        return AppSettings::ContentServer + "/bq/pebblix/android/json_cdn_new/MainTest.json";
    }
    static std::string PrivacyPolicy() { return AppSettings::WebSite + "/privacy.html"; }
    static constexpr const char* GOOGLE_MARKET_PREURL = "market://details?id=";

    // Preference keys and cloud names.
    static constexpr const char* RATEUSCOUNTER = "RateUsCounter_";
    static constexpr const char* LASTSERVERUPDATEDTIMESTAMP = "LastServerUpdatedTimeStamp_";
    static constexpr const char* INSTALLTIMESTAMP = "InstallTimeStamp_";
    static constexpr const char* SESSIONCOUNTER = "SessionCounter";
    static constexpr const char* DAYSSINCEAPPINSTALLED = "DaysSinceInstalled";
    static constexpr const char* HAS_RATED_APP = "hasratedapp";
    static const std::string& AdinCube_ID() { return AppSettings::AdinCubeId; }
    static constexpr const char* PromoVersion = "promo_version";
    static constexpr const char* LOCAL_PERFORMANCE_SAVE_DATA = "performance_local_json";
    static constexpr const char* PERFORMANCE_TABLE_NAME = "performance_json";
    static constexpr const char* TABLE_NAME = "user_activity_data";
    static constexpr const char* SPENT_TIME = "spent_time";
    static constexpr const char* SUCCESS_COUNT = "sucess_count";
    static constexpr const char* TOTAL_ATTEMPTS = "total_attempts";
    static constexpr const char* DEVICE_ID = "device_id";
    static constexpr const char* FID_ID = "fid_id";
    static constexpr const char* D_TOKEN = "d_token";
    static constexpr const char* NewContentData = "NEW_CONTENT_DATA";

    // The preference float "promo_version", 1 when absent.
    static float promo_version();
    static void set_promo_version(float version);

    // Activity keys of the play statistics.
    static constexpr const char* ALPHABETS = "alphabet";
    static constexpr const char* NUMBERS = "number";
    static constexpr const char* SHAPES = "shapes";
    static constexpr const char* COLORS = "colors";
    static constexpr const char* VEGETABLES = "vegetables";
    static constexpr const char* HOUSEHOLD = "household";
    static constexpr const char* FRUITS = "fruits";
    static constexpr const char* PROFESSION = "profession";
    static constexpr const char* TRACING = "tracingmain";
    static constexpr const char* SESSION_COUNT = "session_count";

    static constexpr int SECONDSINADAY = 86400;
    static constexpr int UPDATEAFTEREVERY_DAYS = 1;
    static constexpr int BOOL_TRUE = 1;
    static constexpr int BOOL_FALSE = 0;
    static constexpr MarketInfo TARGET_MARKET = MarketInfo::Google;

    // Built-in texts and the tags they are looked up by.
    static constexpr const char* ErrorOccurred = "Error occurred \n Try restarting the app.\nContact support";
    static constexpr const char* NoInternetConnection = "No internet connection";
    static constexpr const char* DownloadIsInProgress = "Another download is in progress, please wait for it to finish";
    static constexpr const char* OnDownloadComplete = "Download Completed";
    static constexpr const char* StorageFull = "Storage Full!";
    static constexpr const char* TechnicalIssue = "Technical Issue!";
    static constexpr const char* DownloadInturrupted = "OnDownloadInterrupt";
    static constexpr const char* OnDownloadSuccess = "OnDownloadSuccess";
    static constexpr const char* NoInternetTag = "OnNoInternetConnection";
    static constexpr const char* StorageFullTag = "OnStorageFull";
    static constexpr const char* TechIssueTag = "OnTechnicalIssue";

    static const std::string& ProdRemoteConfigId() { return AppSettings::ProdRemoteConfigId; }
    static const std::string& DevelopmentConfigId() { return AppSettings::DevelopmentConfigId; }
    static const std::string& IosConfigId() { return AppSettings::IosConfigId; }
};
