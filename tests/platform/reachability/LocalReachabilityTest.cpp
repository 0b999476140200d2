#include <gtest/gtest.h>

#include "ContentServerTest.h"
#include "platform/reachability/LocalReachability.h"

namespace {

class LocalReachabilityTest : public testsupport::ContentServerTest {
  protected:
    platform::PlatformSettings Settings(bool offline = false) {
        platform::PlatformSettings settings;
        settings.contentUrl = Url("");
        if (!settings.contentUrl.empty() && settings.contentUrl.back() == '/')
            settings.contentUrl.pop_back();
        settings.offline = offline;
        return settings;
    }
    static constexpr const char* kVersion = "bq/pebblix/android/json_cdn_new/Version.json";
};

TEST_F(LocalReachabilityTest, TheProbeAsksTheContentServersVersionFile) {
    platform::LocalReachability reachability(world, Settings());
    EXPECT_EQ(reachability.ProbeUrl(), Url(kVersion));
    EXPECT_FALSE(reachability.Probe()) << "no version file yet";
    Serve(kVersion, R"({"ver":1})");
    EXPECT_TRUE(reachability.Probe());
    EXPECT_EQ(reachability.Calls().Count("Probe"), 2u);
}

TEST_F(LocalReachabilityTest, AProbeUrlSettingWinsOverTheDefault) {
    Serve("alive.txt", "ok");
    auto settings = Settings();
    settings.probeUrl = Url("alive.txt");
    platform::LocalReachability reachability(world, settings);
    EXPECT_TRUE(reachability.Probe());
    EXPECT_EQ(reachability.Calls().Last("Probe")->args["url"], Url("alive.txt"));
}

TEST_F(LocalReachabilityTest, OfflineForcesBothAnswersFalse) {
    Serve(kVersion, "{}");
    platform::LocalReachability reachability(world, Settings(true));
    reachability.SetPlatformReachable(true);
    EXPECT_FALSE(reachability.Probe());
    EXPECT_FALSE(reachability.PlatformReachable());
    EXPECT_TRUE(server.RequestLog().empty()) << "offline asks nobody";
}

TEST_F(LocalReachabilityTest, ThePlatformFlagIsKeptApartFromTheProbe) {
    Serve(kVersion, "{}");
    platform::LocalReachability reachability(world, Settings());
    reachability.SetPlatformReachable(false);
    EXPECT_TRUE(reachability.Probe());
    EXPECT_FALSE(reachability.PlatformReachable());
    reachability.SetPlatformReachable(true);
    reachability.ForceProbe(false);
    EXPECT_FALSE(reachability.Probe());
    EXPECT_TRUE(reachability.PlatformReachable());
}

TEST_F(LocalReachabilityTest, ADeadServerReadsUnreachable) {
    auto settings = Settings();
    settings.probeUrl = Url(kVersion);
    server.Stop();
    platform::LocalReachability reachability(world, settings);
    EXPECT_FALSE(reachability.Probe());
}

}  // namespace
