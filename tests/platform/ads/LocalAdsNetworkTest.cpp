/*
 * Checks that the local ads network takes its behaviour from an ads.json file in the data folder
 * and still fills when that file cannot be parsed. Each test writes the file first, then builds
 * and initialises the network, loads a unit and looks at the answer. The first test goes on to
 * show an ad, to prove that scripted show outcomes are read as well as load results.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "LogCapture.h"
#include "TempDir.h"
#include "WorldTest.h"
#include "platform/ads/LocalAdsNetwork.h"

namespace {

using platform::AdKind;
using platform::AdLoadResult;

class LocalAdsNetworkTest : public testsupport::WorldTest {
protected:
    void SetUp() override { settings.dataFolder = data.Path(); }
    // To be called before the network is built, as both tests do, so that the file is there to be
    // read.
    void WriteScript(const std::string& text) {
        std::filesystem::create_directories(data.Path() / "platform");
        std::ofstream(data.Path() / "platform" / "ads.json") << text;
    }
    std::optional<AdLoadResult> Load(platform::AdsNetwork& ads, AdKind kind, const std::string& unit) {
        std::optional<AdLoadResult> result;
        ads.Load(kind, unit, platform::AdRequest::ChildSafe(), [&](const AdLoadResult& r) { result = r; });
        // Up to a second of frames is allowed for the answer; an empty result means that none
        // came.
        Step(60);
        return result;
    }

    testsupport::TempDir data;
    platform::PlatformSettings settings;
};

TEST_F(LocalAdsNetworkTest, ReadsItsScriptFromTheDataFolder) {
    WriteScript(R"({"units":{"int-b":{"fill":false,"error":"No ad to show"}},
                    "shows":{"interstitial":{"outcome":"fail_to_open","open_error":"window gone"}}})");
    platform::LocalAdsNetwork ads(world, settings);
    ads.Initialize({}, {});
    Step();
    EXPECT_EQ(Load(ads, AdKind::Interstitial, "int-b")->error, "No ad to show");
    // int-a is not named in the script and fills, so the entry for int-b affects that unit alone.
    const auto loaded = Load(ads, AdKind::Interstitial, "int-a");
    ASSERT_TRUE(loaded && loaded->Loaded());
    std::string failure;
    platform::AdShowHandlers handlers;
    // Only this handler is set. The scripted text has to reach it unchanged.
    handlers.failedToOpen = [&](const std::string& e) { failure = e; };
    ads.Show(loaded->adId, handlers);
    Step();
    EXPECT_EQ(failure, "window gone");
}

TEST_F(LocalAdsNetworkTest, WithoutAUsableScriptEveryUnitFills) {
    testsupport::LogCapture log;
    // The array is never closed, so parsing fails. That must leave a log line naming the file, not
    // a network that refuses to load.
    WriteScript("[1, 2");
    platform::LocalAdsNetwork ads(world, settings);
    ads.Initialize({}, {});
    Step();
    EXPECT_TRUE(Load(ads, AdKind::Rewarded, "rw-a")->Loaded());
    EXPECT_TRUE(log.Contains("ads.json"));
}

}  // namespace
