/*
 * Feeds scripted answers of the remote settings service to NewRemoteServices and checks the static
 * settings, the calls made and the log. A test puts the service in place first, then
 * StartComponent creates the component and steps ten frames so that sign-in, fetch and answer can
 * run. An answer counts only if its origin is "remote"; then a missing key takes a fallback and a
 * value of the wrong type leaves the setting alone. The settings are static and outlive the
 * component, so the order of cases within a test matters. The last test reads the bundled files
 * instead of a script.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/constants/AppSettings.h"
#include "foundation/startup/TheAllMotherOfInit.h"
#include "platform/reachability/LocalReachability.h"
#include "platform/remote_settings/LocalRemoteSettings.h"
#include "platform/Platform.h"
#include "services/NewRemoteServices.h"
#include "tests/foundation/FoundationTest.h"

namespace {

using platform::RemoteSettingsScript;
using R = NewRemoteServices;

class NewRemoteServicesTest : public testsupport::FoundationTest {
public:
    NewRemoteServicesTest() {
        engine::Log::SetAppLogEnabled(true);
        SetOnline(true);
    }
    ~NewRemoteServicesTest() override { engine::Log::SetAppLogEnabled(false); }

    void SetOnline(bool online) {
        auto& reach = world.Service<platform::Platform>().Get<platform::Reachability>();
        // The cast is to a reference, so a platform with another kind of reachability would throw
        // here and not silently skip the change.
        dynamic_cast<platform::LocalReachability&>(reach).ForceProbe(online);
    }
    // Puts a scripted service answering with these values in place and starts the component.
    platform::ScriptedRemoteSettings& Answering(const std::string& origin, nlohmann::json values) {
        RemoteSettingsScript script;
        script.origin = origin;
        script.values = std::move(values);
        return Use(std::move(script));
    }
    platform::ScriptedRemoteSettings& Use(RemoteSettingsScript script) {
        auto service = std::make_unique<platform::ScriptedRemoteSettings>(world, std::move(script));
        // The reference is taken before ownership moves to the platform, so a test can still alter
        // the script and read the recorded calls.
        auto& ref = *service;
        world.Service<platform::Platform>().Use<platform::RemoteSettings>(std::move(service));
        return ref;
    }
    R* StartComponent() {
        auto* remote = engine::GameObject::Create("NewRemoteServices")->AddComponent<R>();
        Step(10);
        return remote;
    }

    testsupport::LogCapture log;
};

TEST_F(NewRemoteServicesTest, BeforeAnyAnswerTheBuiltInDefaultsHold) {
    auto& service = Answering("remote", {{"AD_BUFFER_PERIOD", 5}});
    // The script is changed before the component starts: the fetch is made and recorded, but no
    // answer comes back.
    service.Script().answers = false;
    StartComponent();
    EXPECT_EQ(service.Calls().Count("FetchConfigs"), 1u);
    EXPECT_FALSE(R::REMOTE_CONFIG_INITIALIZED);
    EXPECT_EQ(R::AD_BUFFER_PERIOD, 60.0f);
    EXPECT_TRUE(R::REMOVE_NOADS);
    EXPECT_FALSE(R::ENABLE_REWARD_AD);
    EXPECT_EQ(R::RATE_US_BUFFER_TIME, 780.0f);
    EXPECT_EQ(R::CROSS_PROMO_BUFFER_TIME, 600.0f);
    EXPECT_EQ(R::REMOTE_VERSION, 1.0f);
    EXPECT_EQ(R::AUTO_APP_UPDATE_PRIORITY, 0);
    EXPECT_EQ(R::ANALYTICS_TIMER, 60.0f);
    EXPECT_EQ(R::BANNER_AD_UNITS, "");
    EXPECT_EQ(R::INTERSTITIAL_AD_UNITS, R::kDefaultInterstitialAdUnits);
    EXPECT_EQ(R::REWARDED_AD_UNITS, R::kDefaultRewardedAdUnits);
    EXPECT_EQ(R::UPDATE_CONTENT_TEXT, "Please Update The Application...");
    EXPECT_TRUE(R::ENABLE_CONTENT_UPDATE_POPUP);
    EXPECT_TRUE(R::DEACTIVATE_MAIN_CATEGORY_RHYMES && R::DEACTIVATE_MAIN_CATEGORY_SHOWS &&
                R::DEACTIVATE_MAIN_CATEGORY_STORIES);
    // The settings in use are reported when an answer arrives, so without one there must be no
    // report line.
    EXPECT_FALSE(log.Contains("RemoteTag ===> "));
}

TEST_F(NewRemoteServicesTest, TheServerDefaultsFollowTheContentServerTheStartUpNamed) {
    // The address has to be set before the component starts, because its default links are built
    // from it.
    AppSettings::ContentServer = "http://127.0.0.1:9";
    // The answer carries no values and is not from the service itself, so what the checks see are
    // the defaults.
    Answering("default", {});
    StartComponent();
    EXPECT_EQ(R::REWARD_AD_JSON_LINK, "http://127.0.0.1:9/bq/merrowin/reward_ad_json/RewardAd.json");
    EXPECT_EQ(R::NEW_CONTENT_DATA, "1|http://127.0.0.1:9/media/img/kite_cover.png|28:23:10");
}

TEST_F(NewRemoteServicesTest, OnlyAnAnswerFromTheServiceItselfChangesTheSettings) {
    // These values all differ from the built-in defaults, 45 against 60 for AD_BUFFER_PERIOD for
    // instance, so an answer that was applied cannot be mistaken for one that was ignored.
    const nlohmann::json values = {{"AD_BUFFER_PERIOD", 45},
                                   {"ENABLE_REWARD_AD", true},
                                   {"REMOVE_NOADS", false},
                                   {"REMOTE_VERSION", 1.2},
                                   {"INTERSTITIAL_AD_UNITS", "int-a$int-b"}};
    struct Case {
        const char* origin;
        bool changed;
    };
    // "remote" has to come last: it changes the static settings, and a later case would no longer
    // find the defaults it expects.
    for (const auto& c : {Case{"cached", false}, Case{"default", false}, Case{"remote", true}}) {
        Answering(c.origin, values);
        auto* remote = StartComponent();
        EXPECT_EQ(R::REMOTE_CONFIG_INITIALIZED, c.changed) << c.origin;
        EXPECT_EQ(R::AD_BUFFER_PERIOD, c.changed ? 45.0f : 60.0f) << c.origin;
        EXPECT_EQ(R::ENABLE_REWARD_AD, c.changed) << c.origin;
        EXPECT_EQ(R::REMOVE_NOADS, !c.changed) << c.origin;
        EXPECT_FLOAT_EQ(R::REMOTE_VERSION, c.changed ? 1.2f : 1.0f) << c.origin;
        EXPECT_EQ(R::INTERSTITIAL_AD_UNITS, c.changed ? "int-a$int-b" : R::kDefaultInterstitialAdUnits) << c.origin;
        // Every answer still reports what is in use.
        EXPECT_TRUE(log.Contains(std::string("RemoteTag ===> AD_BUFFER_PERIOD : ") + (c.changed ? "45" : "60")))
            << c.origin;
        // Removes the component at once, so that it cannot react to the service of the next case.
        engine::GameObject::DestroyImmediate(remote->GetGameObject());
    }
}

TEST_F(NewRemoteServicesTest, ARemoteAnswerWithoutAKeyTakesItsFallback) {
    AppSettings::ContentServer = "http://127.0.0.1:9";
    // Three settings start away from their defaults to show that a missing key does not keep the
    // value in use: ANALYTICS_TIMER goes from 5 back to 60.
    R::BANNER_AD_UNITS = "bn-a";
    R::ENABLE_REWARD_AD = true;
    R::ANALYTICS_TIMER = 5.0f;
    Answering("remote", nlohmann::json::object());
    StartComponent();
    EXPECT_TRUE(R::REMOTE_CONFIG_INITIALIZED);
    // These differ from the built-in defaults.
    EXPECT_EQ(R::RATE_US_BUFFER_TIME, 0.0f);
    EXPECT_EQ(R::CROSS_PROMO_BUFFER_TIME, 0.0f);
    EXPECT_EQ(R::REMOTE_VERSION, 0.0f);
    EXPECT_EQ(R::NEW_CONTENT_DATA, "");
    EXPECT_FALSE(R::REMOVE_NOADS);
    // These are their defaults.
    EXPECT_EQ(R::AD_BUFFER_PERIOD, 60.0f);
    EXPECT_EQ(R::ANALYTICS_TIMER, 60.0f);
    EXPECT_EQ(R::BANNER_AD_UNITS, "");
    EXPECT_FALSE(R::ENABLE_REWARD_AD);
    EXPECT_EQ(R::REWARDED_AD_UNITS, R::kDefaultRewardedAdUnits);
    EXPECT_EQ(R::REWARD_AD_JSON_LINK, "http://127.0.0.1:9/bq/merrowin/reward_ad_json/RewardAd.json");
    EXPECT_EQ(R::UPDATE_CONTENT_TEXT, R::kDefaultUpdateContentText);
    EXPECT_TRUE(R::ENABLE_CONTENT_UPDATE_POPUP);
}

TEST_F(NewRemoteServicesTest, ValuesOfTheWrongTypeKeepTheOnesInUse) {
    // Each kind of mismatch is covered: a number written as text, 0 for a boolean, a fraction for
    // a whole number, a number for text, text for a boolean, a null and an object.
    Answering("remote", {{"AD_BUFFER_PERIOD", "45"},
                         {"REMOVE_NOADS", 0},
                         {"AUTO_APP_UPDATE_PRIORITY", 1.5},
                         {"INTERSTITIAL_AD_UNITS", 7},
                         {"ENABLE_REWARD_AD", "true"},
                         {"RATE_US_BUFFER_TIME", nullptr},
                         {"UPDATE_CONTENT_TEXT", {{"text", "Update"}}},
                         {"CROSS_PROMO_BUFFER_TIME", 30}});
    StartComponent();
    EXPECT_TRUE(R::REMOTE_CONFIG_INITIALIZED);
    EXPECT_EQ(R::AD_BUFFER_PERIOD, 60.0f);
    EXPECT_TRUE(R::REMOVE_NOADS);
    // The 1.5 is refused outright and not cut down to 1.
    EXPECT_EQ(R::AUTO_APP_UPDATE_PRIORITY, 0);
    EXPECT_EQ(R::INTERSTITIAL_AD_UNITS, R::kDefaultInterstitialAdUnits);
    EXPECT_FALSE(R::ENABLE_REWARD_AD);
    // A null counts as a wrong type and not as a missing key: the 780 stays, where a missing key
    // would have given 0.
    EXPECT_EQ(R::RATE_US_BUFFER_TIME, 780.0f);
    EXPECT_EQ(R::UPDATE_CONTENT_TEXT, R::kDefaultUpdateContentText);
    // The well-typed key of the same answer is taken, the missing ones take their fallbacks.
    EXPECT_EQ(R::CROSS_PROMO_BUFFER_TIME, 30.0f);
    EXPECT_EQ(R::REMOTE_VERSION, 0.0f);
    for (const char* key : {"AD_BUFFER_PERIOD", "REMOVE_NOADS", "AUTO_APP_UPDATE_PRIORITY", "INTERSTITIAL_AD_UNITS",
                            "ENABLE_REWARD_AD", "RATE_US_BUFFER_TIME", "UPDATE_CONTENT_TEXT"})
        EXPECT_TRUE(log.Contains(std::string("[remote settings] ") + key + " has a value of the wrong type")) << key;
    EXPECT_FALSE(log.Contains("CROSS_PROMO_BUFFER_TIME has a value"));
}

TEST_F(NewRemoteServicesTest, AdsEnabledKeepsAdsAllowedAfterEveryAnswer) {
    for (const char* origin : {"remote", "cached"}) {
        engine::PlayerPrefs::SetInt("AdsEnabled", 1);
        // Set to true before each round, so the false below must come from this round's answer.
        // The stored flag wins over the answer's own true, and it does so for a cached answer too,
        // whose values are otherwise ignored.
        R::REMOVE_NOADS = true;
        Answering(origin, {{"REMOVE_NOADS", true}});
        auto* remote = StartComponent();
        EXPECT_FALSE(R::REMOVE_NOADS) << origin;
        engine::GameObject::DestroyImmediate(remote->GetGameObject());
    }
    // With the flag at 0 nothing overrides the setting, and it stays true as the answer says.
    engine::PlayerPrefs::SetInt("AdsEnabled", 0);
    R::REMOVE_NOADS = true;
    Answering("remote", {{"REMOVE_NOADS", true}});
    StartComponent();
    EXPECT_TRUE(R::REMOVE_NOADS);
}

TEST_F(NewRemoteServicesTest, OnlineItSignsInThenFetchesItsEditionsEnvironment) {
    struct Case {
        const char* package;
        const char* environment;
    };
    for (const auto& c : {Case{"com.lunabell.pebblix", "development"}, Case{"com.brelmor.merrowin", "production"},
                          Case{"org.example.other", ""}}) {
        // The environment follows from the package name, so the name must be set before the
        // component starts. A package of neither edition gets an empty id.
        TheAllMotherOfInit::PackageName = c.package;
        auto& service = Answering("remote", {});
        auto* remote = StartComponent();
        EXPECT_EQ(R::RemoteConfigId(), c.environment);
        std::vector<std::string> methods;
        for (const auto& call : service.Calls().Calls()) methods.push_back(call.method);
        // The whole list is compared, so the order counts as well: sign-in comes before the
        // environment is set, and both come before the fetch.
        EXPECT_EQ(methods,
                  (std::vector<std::string>{"Initialize", "SignInAnonymously", "SetEnvironmentId", "FetchConfigs"}))
            << c.package;
        EXPECT_EQ(service.EnvironmentId(), c.environment);
        const auto* fetch = service.Calls().Last("FetchConfigs");
        // Stops the test here if no fetch was recorded, since the next lines read its arguments.
        ASSERT_NE(fetch, nullptr);
        // The attributes are compared as whole objects, so an added or dropped field fails too.
        // The app version is sent as an explicit null.
        EXPECT_EQ(fetch->args["user_attributes"], (nlohmann::json{{"expansionFlag", false}}));
        EXPECT_EQ(fetch->args["app_attributes"], (nlohmann::json{{"level", 0}, {"score", 0}, {"appVersion", nullptr}}));
        engine::GameObject::DestroyImmediate(remote->GetGameObject());
    }
}

TEST_F(NewRemoteServicesTest, OfflineOrAFailedSignInStillFetches) {
    {
        // Offline, initialising and signing in are skipped altogether, yet the fetch is still made
        // once.
        SetOnline(false);
        auto& service = Answering("cached", {});
        auto* remote = StartComponent();
        EXPECT_EQ(service.Calls().Count("Initialize"), 0u);
        EXPECT_EQ(service.Calls().Count("SignInAnonymously"), 0u);
        EXPECT_EQ(service.Calls().Count("FetchConfigs"), 1u);
        engine::GameObject::DestroyImmediate(remote->GetGameObject());
    }
    SetOnline(true);
    RemoteSettingsScript script;
    // Back online, initialising now fails. The error is logged, and the fetch must still go ahead
    // and its value 30 be applied.
    script.initializeError = "no services";
    script.values = {{"AD_BUFFER_PERIOD", 30}};
    auto& service = Use(script);
    StartComponent();
    EXPECT_TRUE(log.Contains("no services"));
    EXPECT_TRUE(log.Contains("the cloud services are not initialised"));
    EXPECT_EQ(service.Calls().Count("FetchConfigs"), 1u);
    EXPECT_EQ(R::AD_BUFFER_PERIOD, 30.0f);
}

TEST_F(NewRemoteServicesTest, ASecondFetchIsAppliedOnceAndAfterARemoteAnswerSignInIsNotRepeated) {
    // The first answer is cached, so its 30 is reported on but not applied. The second fetch
    // returns the same values as a remote answer, and that is when the setting becomes 30.
    auto& service = Answering("cached", {{"AD_BUFFER_PERIOD", 30}});
    auto* remote = StartComponent();
    service.Script().origin = "remote";
    // Runs the set-up again on the same component. A second subscription to the answer would make
    // it handle one answer twice.
    remote->InitializeRemoteConfig();
    Step(10);
    EXPECT_EQ(service.Calls().Count("FetchConfigs"), 2u);
    EXPECT_EQ(service.Calls().Count("SignInAnonymously"), 1u);  // the sign-in lasts the run
    EXPECT_EQ(R::AD_BUFFER_PERIOD, 30.0f);
    int reports = 0;
    // Adds 1 for a line that holds the text and 0 for the rest. Two answers must give 2; an answer
    // handled twice would push the count higher.
    for (const auto& line : log.Lines()) reports += line.find("RemoteTag ===> AD_BUFFER_PERIOD") != std::string::npos;
    EXPECT_EQ(reports, 2);  // one per answer, not one per subscription
}

TEST_F(NewRemoteServicesTest, TheBundledFilesGiveEachEditionItsSettings) {
    struct Case {
        const char* package;
        bool removeNoAds;
    };
    for (const auto& c : {Case{"com.brelmor.merrowin", false}, Case{"com.lunabell.pebblix", true}}) {
        // Starts from the opposite of the expected value, so the check passes only if the bundled
        // file really set it.
        R::REMOVE_NOADS = !c.removeNoAds;
        // Undoes the 1.19 left by the case before, which would otherwise satisfy the check without
        // a new answer.
        R::REMOTE_VERSION = 1.0f;
        // The package id is the one input that differs between the two cases; the content folder
        // is the same, so the id decides which settings are read.
        world.Service<engine::Application>().SetPackageId(c.package);
        platform::PlatformSettings settings;
        settings.dataFolder = dataDir.Path();
        // The folder comes from a macro set by the build and is read through a file URL, so the
        // test needs no server.
        settings.contentUrl = std::string("file://") + MERROWIN_CONTENT_SOURCE_DIR;
        world.Service<platform::Platform>().Use<platform::RemoteSettings>(
            std::make_unique<platform::LocalRemoteSettings>(world, settings));
        auto* remote = StartComponent();
        EXPECT_TRUE(R::REMOTE_CONFIG_INITIALIZED) << c.package;
        EXPECT_EQ(R::REMOVE_NOADS, c.removeNoAds) << c.package;
        EXPECT_FLOAT_EQ(R::REMOTE_VERSION, 1.19f) << c.package;
        EXPECT_EQ(R::RATE_US_BUFFER_TIME, 780.0f) << c.package;
        EXPECT_EQ(R::AD_BUFFER_PERIOD, 60.0f) << c.package;
        EXPECT_FALSE(R::ENABLE_REWARD_AD) << c.package;
        engine::GameObject::DestroyImmediate(remote->GetGameObject());
    }
}

}  // namespace
