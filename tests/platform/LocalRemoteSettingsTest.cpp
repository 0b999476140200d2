/*
 * Drives the file-backed remote settings through a fetch and checks which of two
 * remote_config.json files answers, what origin is reported and what reads return afterwards. Each
 * test writes JSON into temporary folders, builds a service from the fixture's settings and steps
 * the world until the answer is in. With no file, or one that does not parse, reads fall back to
 * the default.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "LogCapture.h"
#include "TempDir.h"
#include "WorldTest.h"
#include "platform/LocalRemoteSettings.h"

namespace {

using platform::ConfigOrigin;

class LocalRemoteSettingsTest : public testsupport::WorldTest {
  protected:
    void Write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // Sixty frames leave room for a file that holds its answer back: a delay_s of 0.3 is about 18
    // frames at 60 a second. The result stays empty if FetchCompleted never fires.
    std::optional<ConfigOrigin> Fetch(platform::LocalRemoteSettings& service) {
        std::optional<ConfigOrigin> origin;
        service.FetchCompleted.Add([&](const platform::ConfigResponse& r) { origin = r.origin; });
        service.FetchConfigs({}, {});
        Step(60);
        return origin;
    }

    testsupport::TempDir data, content;
    // Must stay below data and content: members initialise in declaration order, and this
    // initialiser reads both paths.
    platform::PlatformSettings settings = [this] {
        platform::PlatformSettings s;
        s.dataFolder = data.Path();
        s.contentUrl = "file://" + content.Path().string();
        return s;
    }();
};

TEST_F(LocalRemoteSettingsTest, ReadsTheDataFolderFileBeforeTheOneBesideTheContent) {
    Write(content.Path() / "remote_config.json", R"({"origin":"remote","values":{"REMOTE_VERSION":2}})");
    {
        platform::LocalRemoteSettings service(world, settings);
        EXPECT_EQ(Fetch(service), ConfigOrigin::Remote);
        EXPECT_FLOAT_EQ(service.GetFloat("REMOTE_VERSION"), 2.0f);
    }
    // The file beside the content is still there, so getting 3 and not 2 shows that the data
    // folder's file wins.
    Write(data.Path() / "platform" / "remote_config.json",
          R"({"origin":"cached","delay_s":0.3,"values":{"REMOTE_VERSION":3}})");
    platform::LocalRemoteSettings service(world, settings);
    EXPECT_EQ(Fetch(service), ConfigOrigin::Cached);
    EXPECT_FLOAT_EQ(service.GetFloat("REMOTE_VERSION"), 3.0f);
}

TEST_F(LocalRemoteSettingsTest, WithoutAFileOrWithADamagedOneEveryReadKeepsItsDefault) {
    platform::LocalRemoteSettings none(world, settings);
    EXPECT_EQ(Fetch(none), ConfigOrigin::Default);

    testsupport::LogCapture log;
    // The text stops after the first key, so it exists but cannot be parsed.
    Write(data.Path() / "platform" / "remote_config.json", "{\"origin\": ");
    platform::LocalRemoteSettings damaged(world, settings);
    EXPECT_EQ(Fetch(damaged), ConfigOrigin::Default);
    EXPECT_EQ(damaged.GetFloat("REMOTE_VERSION", 1.0f), 1.0f);
    EXPECT_TRUE(log.Contains("remote_config.json"));
}

}  // namespace
