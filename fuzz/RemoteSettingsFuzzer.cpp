// The remote settings as the desktop reads them: a remote_config.json script, answered by the scripted
// service and applied by the app's remote-settings component. Only an answer of origin "remote" changes a
// setting; a value of the right type is taken as it is.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "FuzzRequire.h"
#include "FuzzWorld.h"
#include "engine/core/GameObject.h"
#include "engine/data/JsonText.h"
#include "platform/Platform.h"
#include "platform/remote_settings/RemoteSettingsScript.h"
#include "platform/remote_settings/ScriptedRemoteSettings.h"
#include "services/NewRemoteServices.h"

namespace {

using R = NewRemoteServices;

// Every setting the component writes, so that each case starts from the built-in values.
struct Settings {
    // The order of these members matters: Now() fills them by position, so a new setting goes in
    // the same place in both lists, and in Apply() too. Swapping two of the same type would still
    // compile and mix up their values.
    std::string newContent, interstitialUnits, bannerUnits, rewardedUnits, rewardLink, updateText;
    float remoteVersion, rateUsBuffer, crossPromoBuffer, adBuffer, analyticsTimer;
    int autoUpdatePriority;
    bool removeNoAds, enableRewardAd, hideRhymes, hideShows, hideStories, updatePopup, initialized;

    static Settings Now() {
        return {R::NEW_CONTENT_DATA,
                R::INTERSTITIAL_AD_UNITS,
                R::BANNER_AD_UNITS,
                R::REWARDED_AD_UNITS,
                R::REWARD_AD_JSON_LINK,
                R::UPDATE_CONTENT_TEXT,
                R::REMOTE_VERSION,
                R::RATE_US_BUFFER_TIME,
                R::CROSS_PROMO_BUFFER_TIME,
                R::AD_BUFFER_PERIOD,
                R::ANALYTICS_TIMER,
                R::AUTO_APP_UPDATE_PRIORITY,
                R::REMOVE_NOADS,
                R::ENABLE_REWARD_AD,
                R::DEACTIVATE_MAIN_CATEGORY_RHYMES,
                R::DEACTIVATE_MAIN_CATEGORY_SHOWS,
                R::DEACTIVATE_MAIN_CATEGORY_STORIES,
                R::ENABLE_CONTENT_UPDATE_POPUP,
                R::REMOTE_CONFIG_INITIALIZED};
    }
    // The reverse of Now(): writes each saved value back to its static setting. A setting left out
    // here would carry its value from one input into the next.
    void Apply() const {
        R::NEW_CONTENT_DATA = newContent;
        R::INTERSTITIAL_AD_UNITS = interstitialUnits;
        R::BANNER_AD_UNITS = bannerUnits;
        R::REWARDED_AD_UNITS = rewardedUnits;
        R::REWARD_AD_JSON_LINK = rewardLink;
        R::UPDATE_CONTENT_TEXT = updateText;
        R::REMOTE_VERSION = remoteVersion;
        R::RATE_US_BUFFER_TIME = rateUsBuffer;
        R::CROSS_PROMO_BUFFER_TIME = crossPromoBuffer;
        R::AD_BUFFER_PERIOD = adBuffer;
        R::ANALYTICS_TIMER = analyticsTimer;
        R::AUTO_APP_UPDATE_PRIORITY = autoUpdatePriority;
        R::REMOVE_NOADS = removeNoAds;
        R::ENABLE_REWARD_AD = enableRewardAd;
        R::DEACTIVATE_MAIN_CATEGORY_RHYMES = hideRhymes;
        R::DEACTIVATE_MAIN_CATEGORY_SHOWS = hideShows;
        R::DEACTIVATE_MAIN_CATEGORY_STORIES = hideStories;
        R::ENABLE_CONTENT_UPDATE_POPUP = updatePopup;
        R::REMOTE_CONFIG_INITIALIZED = initialized;
    }
    // Compares member by member, the floats exactly, so even a tiny change to a setting shows.
    bool operator==(const Settings&) const = default;
};

// Pairs a key of the script's values with the address of the setting it fills, so a check reads
// the setting as it is at that moment. The numeric settings are in neither table: they are
// compared only when the origin is not "remote".
const std::array<std::pair<std::string_view, bool*>, 6> kSwitches{{
    {"REMOVE_NOADS", &R::REMOVE_NOADS},
    {"ENABLE_REWARD_AD", &R::ENABLE_REWARD_AD},
    {"DEACTIVATE_MAIN_CATEGORY_RHYMES", &R::DEACTIVATE_MAIN_CATEGORY_RHYMES},
    {"DEACTIVATE_MAIN_CATEGORY_SHOWS", &R::DEACTIVATE_MAIN_CATEGORY_SHOWS},
    {"DEACTIVATE_MAIN_CATEGORY_STORIES", &R::DEACTIVATE_MAIN_CATEGORY_STORIES},
    {"ENABLE_CONTENT_UPDATE_POPUP", &R::ENABLE_CONTENT_UPDATE_POPUP},
}};
const std::array<std::pair<std::string_view, std::string*>, 6> kTexts{{
    {"NEW_CONTENT_DATA", &R::NEW_CONTENT_DATA},
    {"INTERSTITIAL_AD_UNITS", &R::INTERSTITIAL_AD_UNITS},
    {"BANNER_AD_UNITS", &R::BANNER_AD_UNITS},
    {"REWARDED_AD_UNITS", &R::REWARDED_AD_UNITS},
    {"REWARD_AD_JSON_LINK", &R::REWARD_AD_JSON_LINK},
    {"UPDATE_CONTENT_TEXT", &R::UPDATE_CONTENT_TEXT},
}};

// The first call takes the snapshot and later calls return the same one. It therefore has to
// happen before any script is applied, or changed values would pass for the built-in ones.
const Settings& BuiltIn() {
    static const Settings settings = Settings::Now();
    return settings;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzWorld::Get();
    // Called for its effect: the snapshot is taken before the first input runs.
    BuiltIn();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto value = engine::JsonText::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!value) return 0;
    auto script = platform::RemoteSettingsScript::FromJson(*value);
    if (!script) return 0;
    // Answered within the frames below: the delay and silence are the service's, not the reading's.
    script->delaySeconds = 0;
    script->answers = true;
    // The origin and a copy of the values are taken now because the script is moved into the
    // service below, while the checks at the end still need both.
    const bool remote = script->origin == "remote";
    const nlohmann::json values = script->values;

    engine::World& world = FuzzWorld::Get().World();
    // Done before the component is created, so the comparison below sees only what this input
    // changed.
    BuiltIn().Apply();
    world.Service<platform::Platform>().Use<platform::RemoteSettings>(
        std::make_unique<platform::ScriptedRemoteSettings>(world, std::move(*script)));
    // A new object for each input, created once the service holding this input's script is in
    // place.
    engine::GameObject* object = engine::GameObject::Create("NewRemoteServices");
    object->AddComponent<NewRemoteServices>();
    // The checks follow directly, so the answer has to arrive and be applied within these three
    // frames.
    world.StepFrames(3);

    if (!remote) {
        // This covers the initialized flag as well: an answer of another origin must leave it as
        // it was.
        FUZZ_REQUIRE(Settings::Now() == BuiltIn());
    } else {
        FUZZ_REQUIRE(R::REMOTE_CONFIG_INITIALIZED);
        for (const auto& [key, setting] : kSwitches) {
            // A missing key gives end(), as does a values entry that is not an object, and then
            // nothing is required. A value of another type is passed over too: for REMOVE_NOADS,
            // true must arrive as true, while 1 is not checked.
            const auto it = values.find(key);
            if (it != values.end() && it->is_boolean()) FUZZ_REQUIRE(*setting == it->get<bool>());
        }
        for (const auto& [key, setting] : kTexts) {
            const auto it = values.find(key);
            if (it != values.end() && it->is_string()) FUZZ_REQUIRE(*setting == it->get<std::string>());
        }
    }
    // The world outlives this call, so the object is removed at once instead of running on beside
    // the next input's component. The settings are static and outlive the object, which is why
    // they are put back separately afterwards.
    engine::Object::DestroyImmediate(object);
    BuiltIn().Apply();
    return 0;
}
