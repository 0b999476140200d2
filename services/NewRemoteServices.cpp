/*
 * Takes the settings through three stages: Start moves the server-based defaults to the current
 * content server, a coroutine initialises and signs in when online and then fetches, and the fetch
 * event applies the answer. One table ties each key to its static and its fallback, and both
 * reading and logging walk it. Service answers arrive in callbacks that file them in results_
 * under a call number, which the coroutine waits for. A failed initialise or sign-in is logged and
 * the fetch still goes out.
 */
#include "services/NewRemoteServices.h"

#include <array>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/core/World.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/constants/GlobalConstant.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "foundation/reachability/BRInternet.h"
#include "foundation/startup/TheAllMotherOfInit.h"
#include "platform/Platform.h"
#include "services/ads/BRMAdsHandler.h"

namespace {

using Service = platform::RemoteSettings;

// Each setting with the value a remote answer without the key gives.
struct FloatSetting {
    float* value;
    float fallback;
};
struct IntSetting {
    int* value;
    int fallback;
};
struct BoolSetting {
    bool* value;
    bool fallback;
};
struct TextSetting {
    std::string* value;
    // A function rather than a string keeps the table constexpr, and builds the reward link from
    // the content server in use when the answer is read.
    std::string (*fallback)();
};
struct Setting {
    std::string_view key;
    std::variant<FloatSetting, IntSetting, BoolSetting, TextSetting> target;
};

using R = NewRemoteServices;
// A fallback can differ from the built-in default: RATE_US_BUFFER_TIME starts at 780 but becomes 0
// when a remote answer lacks the key. The size must match the entries, since a spare element would
// hold a null FloatSetting pointer that reading and logging dereference.
constexpr std::array<Setting, 18> kSettings{{
    {"NEW_CONTENT_DATA", TextSetting{&R::NEW_CONTENT_DATA, +[] { return std::string(); }}},
    {"REMOTE_VERSION", FloatSetting{&R::REMOTE_VERSION, 0.0f}},
    {"RATE_US_BUFFER_TIME", FloatSetting{&R::RATE_US_BUFFER_TIME, 0.0f}},
    {"CROSS_PROMO_BUFFER_TIME", FloatSetting{&R::CROSS_PROMO_BUFFER_TIME, 0.0f}},
    {"AUTO_APP_UPDATE_PRIORITY", IntSetting{&R::AUTO_APP_UPDATE_PRIORITY, 0}},
    {"AD_BUFFER_PERIOD", FloatSetting{&R::AD_BUFFER_PERIOD, 60.0f}},
    {"REMOVE_NOADS", BoolSetting{&R::REMOVE_NOADS, false}},
    {"INTERSTITIAL_AD_UNITS",
     TextSetting{&R::INTERSTITIAL_AD_UNITS, +[] { return std::string(R::kDefaultInterstitialAdUnits); }}},
    {"BANNER_AD_UNITS", TextSetting{&R::BANNER_AD_UNITS, +[] { return std::string(); }}},
    {"REWARDED_AD_UNITS", TextSetting{&R::REWARDED_AD_UNITS, +[] { return std::string(R::kDefaultRewardedAdUnits); }}},
    {"REWARD_AD_JSON_LINK",
     TextSetting{&R::REWARD_AD_JSON_LINK, +[] { return R::DefaultRewardAdJsonLink(AppSettings::ContentServer); }}},
    {"ENABLE_REWARD_AD", BoolSetting{&R::ENABLE_REWARD_AD, false}},
    {"DEACTIVATE_MAIN_CATEGORY_RHYMES", BoolSetting{&R::DEACTIVATE_MAIN_CATEGORY_RHYMES, true}},
    {"DEACTIVATE_MAIN_CATEGORY_SHOWS", BoolSetting{&R::DEACTIVATE_MAIN_CATEGORY_SHOWS, true}},
    {"DEACTIVATE_MAIN_CATEGORY_STORIES", BoolSetting{&R::DEACTIVATE_MAIN_CATEGORY_STORIES, true}},
    {"ANALYTICS_TIMER", FloatSetting{&R::ANALYTICS_TIMER, 60.0f}},
    {"UPDATE_CONTENT_TEXT",
     TextSetting{&R::UPDATE_CONTENT_TEXT, +[] { return std::string(R::kDefaultUpdateContentText); }}},
    {"ENABLE_CONTENT_UPDATE_POPUP", BoolSetting{&R::ENABLE_CONTENT_UPDATE_POPUP, true}},
}};

// A typed read of a key the answer holds: read with two different fallbacks, a value of another type
// gives back each fallback, so the two reads differ.
template <class T, class Read>
std::optional<T> ReadTyped(Read read, T one, T other) {
    // With fallbacks 0 and 1, a stored int 7 reads as 7 twice and is returned; a value of another
    // type reads as 0, then 1, and gives nullopt. One read could not tell a stored 0 from the
    // fallback 0, so the two fallbacks must differ.
    T first = read(one);
    return first == read(other) ? std::optional<T>(first) : std::nullopt;
}

std::optional<float> ReadFloat(const Service& service, std::string_view key) {
    return ReadTyped<float>([&](float f) { return service.GetFloat(key, f); }, 0.0f, 1.0f);
}
std::optional<int> ReadInt(const Service& service, std::string_view key) {
    return ReadTyped<int>([&](int f) { return service.GetInt(key, f); }, 0, 1);
}
std::optional<bool> ReadBool(const Service& service, std::string_view key) {
    return ReadTyped<bool>([&](bool f) { return service.GetBool(key, f); }, false, true);
}
std::optional<std::string> ReadText(const Service& service, std::string_view key) {
    return ReadTyped<std::string>([&](const std::string& f) { return service.GetString(key, f); }, "a", "b");
}

template <class T>
void Store(T* value, const std::optional<T>& read, std::string_view key) {
    if (read) {
        *value = *read;
    } else {
        engine::Log::Error("[remote settings] " + std::string(key) + " has a value of the wrong type; keeping " +
                           "the one in use");
    }
}

std::string Text(const Setting& setting) {
    std::ostringstream out;
    std::visit(
        [&](const auto& target) {
            // A stream would print a bool as 1 or 0. Floats print without trailing zeros, 60.0f as
            // 60.
            if constexpr (std::is_same_v<std::decay_t<decltype(target)>, BoolSetting>)
                out << (*target.value ? "True" : "False");
            else
                out << *target.value;
        },
        setting.target);
    return out.str();
}

}  // namespace

// Must build the same text as the header's initialiser, because FollowContentServer recognises an
// untouched default by comparing whole strings.
std::string NewRemoteServices::DefaultNewContentData(const std::string& server) {
    return "1|" + server + kNewContentPicturePath + "|28:23:10";
}

std::string NewRemoteServices::DefaultRewardAdJsonLink(const std::string& server) { return server + kRewardAdJsonPath; }

void NewRemoteServices::Start() {
    instance_ = this;
    // Goes before the fetch, because once a remote answer has set REMOTE_CONFIG_INITIALIZED the
    // defaults are no longer moved.
    FollowContentServer();
    InitializeRemoteConfig();
}

void NewRemoteServices::InitializeRemoteConfig() {
    ++initializeCalls_;
    const std::string& package = TheAllMotherOfInit::PackageName;
    if (package == MerrowinGameConstants::MOSSY_PIP_BUNDLE_ID) {
        remoteConfigId_ = GlobalConstant::DevelopmentConfigId();
    } else if (package == MerrowinGameConstants::MERROWIN_BUNDLE_ID) {
        remoteConfigId_ = GlobalConstant::ProdRemoteConfigId();
    } else {
        remoteConfigId_.clear();  // the service's default environment
    }
    engine::Log::AppError("RemoteConfigId: " + remoteConfigId_);
    StartCoroutine(RemoteServiceInitialized());
}

platform::RemoteSettings& NewRemoteServices::Service() {
    return GetWorld().Service<platform::Platform>().Get<platform::RemoteSettings>();
}

engine::Routine NewRemoteServices::RemoteServiceInitialized() {
    auto& service = Service();
    auto* internet = BRInternet::Instance();
    // Offline, or with no BRInternet instance, initialising and sign-in are skipped, but the fetch
    // below is still requested.
    if (internet && internet->Status()) {
        // Call numbers keep answers apart: in a new component initialising is 1 and sign-in 2, and
        // a second InitializeRemoteConfig takes further numbers, so overlapping routines do not
        // consume each other's results.
        const int initialized = ++lastCall_;
        service.Initialize(KeepResult(initialized));
        // The waits capture no owning values: g++ 12 may destroy a co_await's temporaries twice.
        co_await engine::Wait::Until([this, initialized] { return results_.count(initialized) > 0; });
        if (!results_[initialized].ok)
            engine::Log::AppError("Remote services initialise failed: " + results_[initialized].error);
        results_.erase(initialized);
        if (!service.IsSignedIn()) {
            const int signedIn = ++lastCall_;
            service.SignInAnonymously(KeepResult(signedIn));
            co_await engine::Wait::Until([this, signedIn] { return results_.count(signedIn) > 0; });
            if (!results_[signedIn].ok) engine::Log::AppError("Anonymous sign-in failed: " + results_[signedIn].error);
            results_.erase(signedIn);
        }
    }
    // Subscribing comes before the fetch so that an answer delivered at once is not missed, and
    // the environment is set first so that the fetch is made for it.
    SubscribeOnce(service);
    service.SetEnvironmentId(remoteConfigId_);
    const userAttributes user;
    const appAttributes app;
    service.FetchConfigs({{"expansionFlag", user.expansionFlag}},
                         {{"level", app.level},
                          {"score", app.score},
                          {"appVersion", app.appVersion.empty() ? nlohmann::json() : nlohmann::json(app.appVersion)}});
}

platform::RemoteSettings::Done NewRemoteServices::KeepResult(int call) {
    // The answer may come after this component is gone.
    return [self = engine::Ref<NewRemoteServices>(this), call](const platform::ServiceResult& result) {
        // Failed results are stored too, so the waiting routine wakes on failure as well as on
        // success.
        if (auto* remote = self.Get()) remote->results_[call] = result;
    };
}

void NewRemoteServices::SubscribeOnce(platform::RemoteSettings& service) {
    // A second fetch of the run must not apply its answer twice. The entry is tied to this component, so
    // the service skips it once the component is gone.
    if (subscribed_) service.FetchCompleted.Remove(subscription_);
    service.FetchCompleted.Add(
        subscription_, [this](const platform::ConfigResponse& response) { ApplyRemoteSettings(response); },
        RegistryKey());
    subscribed_ = true;
}

void NewRemoteServices::ApplyRemoteSettings(const platform::ConfigResponse& response) {
    // Only the table's values depend on the origin. Logging, the preference check and the ad
    // manager's start also happen for cached and default answers, so ads do not wait for a remote
    // one.
    if (response.origin == platform::ConfigOrigin::Remote) {
        ReadRemoteValues(Service());
        REMOTE_CONFIG_INITIALIZED = true;
    }
    LogValues();
    // Comes after the remote values so that the preference wins over a remote REMOVE_NOADS of
    // true. The log above still shows the value from before this step.
    if (GetWorld().Service<engine::PreferenceStore>().GetInt("AdsEnabled") == 1) REMOVE_NOADS = false;
    if (auto* ads = Assets::BRMAds::BRMAdsHandler::Instance()) ads->InitializeAdManager();
}

void NewRemoteServices::ReadRemoteValues(const platform::RemoteSettings& service) {
    for (const auto& setting : kSettings) {
        const auto key = setting.key;
        std::visit(
            [&](const auto& target) {
                using T = std::decay_t<decltype(target)>;
                // Asked first because a typed read would give back its fallbacks for an absent key
                // as for a wrong type, yet the first case resets the setting and the second keeps
                // it.
                if (!service.HasKey(key)) {
                    if constexpr (std::is_same_v<T, TextSetting>)
                        *target.value = target.fallback();
                    else
                        *target.value = target.fallback;
                } else if constexpr (std::is_same_v<T, FloatSetting>) {
                    Store(target.value, ReadFloat(service, key), key);
                } else if constexpr (std::is_same_v<T, IntSetting>) {
                    Store(target.value, ReadInt(service, key), key);
                } else if constexpr (std::is_same_v<T, BoolSetting>) {
                    Store(target.value, ReadBool(service, key), key);
                } else {
                    Store(target.value, ReadText(service, key), key);
                }
            },
            setting.target);
    }
}

void NewRemoteServices::LogValues() {
    for (const auto& setting : kSettings)
        engine::Log::AppError("RemoteTag ===> " + std::string(setting.key) + " : " + Text(setting));
}

void NewRemoteServices::FollowContentServer() {
    // The defaults on the content server were written before the start-up named the server.
    if (REMOTE_CONFIG_INITIALIZED || defaultsServer_ == AppSettings::ContentServer) return;
    // Only text still equal to the old server's default is moved: when server A gives way to B,
    // "1|A/media/img/kite_cover.png|28:23:10" becomes the same text with B, while any other
    // content stays.
    if (NEW_CONTENT_DATA == DefaultNewContentData(defaultsServer_))
        NEW_CONTENT_DATA = DefaultNewContentData(AppSettings::ContentServer);
    if (REWARD_AD_JSON_LINK == DefaultRewardAdJsonLink(defaultsServer_))
        REWARD_AD_JSON_LINK = DefaultRewardAdJsonLink(AppSettings::ContentServer);
    // Updated last, as both comparisons above need the old server.
    defaultsServer_ = AppSettings::ContentServer;
}
