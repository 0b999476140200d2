/*
 * Checks that each RemoteService getter returns the remote value for its key when there is a
 * usable one, and its built-in default otherwise. The first test reads the getters with no
 * scripted answer in place. The second installs one through the platform service that the getters
 * draw on, mixing usable values, a value of the wrong type and a key that is left out.
 */
#include "services/ad_kit/RemoteService.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "AdKitTest.h"
#include "foundation/constants/AppSettings.h"
#include "platform/remote_settings/ScriptedRemoteSettings.h"

namespace {

using brm::remote::RemoteService;

class RemoteServiceTest : public adkittest::AdKitTest {
protected:
    // Replaces the platform's remote settings with a scripted service that answers with these
    // values, given as a JSON object keyed by setting name.
    void Answer(nlohmann::json values) {
        platform::RemoteSettingsScript script;
        script.values = std::move(values);
        auto service = std::make_unique<platform::ScriptedRemoteSettings>(world, script);
        // The fetch is started while this function still owns the service; after the move below
        // the local pointer is null.
        service->FetchConfigs(nlohmann::json::object(), nlohmann::json::object());
        world.Service<platform::Platform>().Use<platform::RemoteSettings>(std::move(service));
        // Gives the scripted answer time to arrive before the test reads a getter.
        Step(2);
    }
};

TEST_F(RemoteServiceTest, EachSettingHasItsBuiltInDefault) {
    EXPECT_EQ(RemoteService::BANNER_NETWORKS_KEY(), "superawesome|adex|readadex|admob");
    EXPECT_EQ(RemoteService::INTERESTIAL_NETWORKS_KEY(), "superawesome|adex|readadex|admob|local");
    EXPECT_EQ(RemoteService::REWARD_NETWORKS_KEY(), "superawesome");
    EXPECT_EQ(RemoteService::REMOTE_VERSION(), 5.0f);
    // The middle part follows AppSettings::ContentServer, so a change to that constant does not
    // break this check.
    EXPECT_EQ(RemoteService::NEW_CONTENT_DATA(),
              "1|" + AppSettings::ContentServer + "/media/img/kite_cover.png|16:23:01");
    EXPECT_FALSE(RemoteService::CanEnableLocking());
    EXPECT_EQ(RemoteService::AD_BUFFER_PERIOD(), 100.0f);
    EXPECT_TRUE(RemoteService::ENABLE_AD_BUFFER());
    EXPECT_EQ(RemoteService::BUFFER_PERIOD(), 60.0f);
    EXPECT_TRUE(RemoteService::CHILD_AD_ALLOWED());
    EXPECT_TRUE(RemoteService::CAN_SHOW_ADS());
    EXPECT_FALSE(RemoteService::ENABLE_ADAPTIVE_BANNER());
    EXPECT_TRUE(RemoteService::CAN_AD_REQUEST_MID());
    EXPECT_EQ(RemoteService::ADMOB_ID_KEY(), "");
    EXPECT_EQ(RemoteService::SA_VIDEO_ID(), "");
}

TEST_F(RemoteServiceTest, RemoteValuesWinAndValuesOfAnotherTypeKeepTheDefault) {
    // The keys are the remote names and need not match the getters: "enable_video_lock" is what
    // CanEnableLocking reads.
    Answer({{"BANNER_NETWORKS_KEY", "local"},
            {"enable_video_lock", true},
            {"AD_BUFFER_PERIOD", 45},
            {"CAN_AD_REQUEST_MID", false},
            {"BUFFER_PERIOD", "soon"},
            {"SA_VIDEO_ID", "video-7"}});
    EXPECT_EQ(RemoteService::BANNER_NETWORKS_KEY(), "local");
    EXPECT_TRUE(RemoteService::CanEnableLocking());
    // A whole number is accepted for a float setting, so 45 becomes 45.0f.
    EXPECT_EQ(RemoteService::AD_BUFFER_PERIOD(), 45.0f);
    EXPECT_FALSE(RemoteService::CAN_AD_REQUEST_MID());
    // Text where a number is wanted counts as no value: the default of 60 stays and nothing is
    // thrown.
    EXPECT_EQ(RemoteService::BUFFER_PERIOD(), 60.0f);
    EXPECT_EQ(RemoteService::SA_VIDEO_ID(), "video-7");
    // This key was left out of the answer, so it keeps its default although other keys were
    // answered.
    EXPECT_EQ(RemoteService::INTERESTIAL_NETWORKS_KEY(), "superawesome|adex|readadex|admob|local");
}

}  // namespace
