/*
 * Writes remote_config.json files into temporary folders and checks which one the service takes
 * its values from. The file under the data folder comes first, then the edition's file in the
 * content, then the one at the content's root; with none of them the service still answers, with
 * the default origin. Fetch() drives a request to its end by stepping frames, and values become
 * readable only after that answer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "LogCapture.h"
#include "TempDir.h"
#include "WorldTest.h"
#include "engine/app/Application.h"
#include "platform/remote_settings/LocalRemoteSettings.h"

namespace {

using platform::ConfigOrigin;

class LocalRemoteSettingsTest : public testsupport::WorldTest {
protected:
    void Write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // Gives the origin of the answer, or nothing if none came within 60 frames, which is one
    // second and so longer than the longest delay scripted here, 0.3 s or 18 frames. Use it once
    // per service: the handler it adds refers to a local variable and is not removed.
    std::optional<ConfigOrigin> Fetch(platform::LocalRemoteSettings& service) {
        std::optional<ConfigOrigin> origin;
        service.FetchCompleted.Add([&](const platform::ConfigResponse& r) { origin = r.origin; });
        service.FetchConfigs({}, {});
        Step(60);
        return origin;
    }

    testsupport::TempDir data, content;
    // Declared after the two folders because its initialiser reads their paths, and members are
    // initialised in order of declaration.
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
    // Both files exist from here on, and the different origin and version show which one was read.
    Write(data.Path() / "platform" / "remote_config.json",
          R"({"origin":"cached","delay_s":0.3,"values":{"REMOTE_VERSION":3}})");
    platform::LocalRemoteSettings service(world, settings);
    EXPECT_EQ(Fetch(service), ConfigOrigin::Cached);
    EXPECT_FLOAT_EQ(service.GetFloat("REMOTE_VERSION"), 3.0f);
}

TEST_F(LocalRemoteSettingsTest, WithoutAFileOrWithADamagedOneEveryReadKeepsItsDefault) {
    platform::LocalRemoteSettings none(world, settings);
    EXPECT_EQ(Fetch(none), ConfigOrigin::Default);

    // Starts after the fetch without a file, so the message found below belongs to the damaged
    // file.
    testsupport::LogCapture log;
    // The JSON stops after its first key, so it cannot be parsed.
    Write(data.Path() / "platform" / "remote_config.json", "{\"origin\": ");
    platform::LocalRemoteSettings damaged(world, settings);
    EXPECT_EQ(Fetch(damaged), ConfigOrigin::Default);
    EXPECT_EQ(damaged.GetFloat("REMOTE_VERSION", 1.0f), 1.0f);
    EXPECT_TRUE(log.Contains("remote_config.json"));
}

}  // namespace

namespace {

TEST_F(LocalRemoteSettingsTest, TheBundledContentHoldsAFilePerEditionChosenByThePackageId) {
    Write(content.Path() / "remote-settings" / "merrowin" / "remote_config.json",
          R"({"origin":"remote","values":{"REMOTE_VERSION":4}})");
    Write(content.Path() / "remote-settings" / "mossy_pip" / "remote_config.json",
          R"({"origin":"remote","values":{"REMOTE_VERSION":5}})");
    // The fallback at the content's root, for a package that has no edition folder; its 6 is seen
    // by the third case alone.
    Write(content.Path() / "remote_config.json", R"({"origin":"cached","values":{"REMOTE_VERSION":6}})");
    struct Case {
        const char* package;
        float version;
    };
    for (const auto& c :
         {Case{"com.brelmor.merrowin", 4}, Case{"com.lunabell.pebblix", 5}, Case{"org.example.other", 6}}) {
        // Set before the service is built, so the id is in place whenever the service looks it up.
        world.Service<engine::Application>().SetPackageId(c.package);
        platform::LocalRemoteSettings service(world, settings);
        Fetch(service);
        EXPECT_FLOAT_EQ(service.GetFloat("REMOTE_VERSION"), c.version) << c.package;
    }
}

TEST_F(LocalRemoteSettingsTest, HasKeyTellsAMissingKeyFromOneOfAnotherType) {
    Write(data.Path() / "platform" / "remote_config.json", R"({"origin":"remote","values":{"AD_BUFFER_PERIOD":"45"}})");
    platform::LocalRemoteSettings service(world, settings);
    EXPECT_FALSE(service.HasKey("AD_BUFFER_PERIOD"));  // nothing is readable before an answer
    Fetch(service);
    EXPECT_TRUE(service.HasKey("AD_BUFFER_PERIOD"));
    // The key exists but holds the string "45", which is not converted to a number, so the
    // caller's 60 comes back.
    EXPECT_EQ(service.GetFloat("AD_BUFFER_PERIOD", 60.0f), 60.0f);
    EXPECT_FALSE(service.HasKey("REMOVE_NOADS"));
}

}  // namespace

namespace {

// The content URL is percent-encoded as the build writes it; its folder is the decoded name.
TEST_F(LocalRemoteSettingsTest, AContentFolderWithASpaceOrAPercentSignInItsNameIsFound) {
    // In "100%25%20fun" the %25 becomes a percent sign and the %20 a space. In "bare%20%%20sign"
    // the first percent sign of "%%20" has no two hex digits after it, so it stays as it is and
    // the %20 behind it is still decoded.
    const struct {
        const char* folder;
        const char* encoded;
    } cases[] = {{"My Content", "My%20Content"}, {"100% fun", "100%25%20fun"}, {"bare % sign", "bare%20%%20sign"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        Write(content.Path() / c.folder / "remote_config.json", R"({"origin":"remote","values":{"REMOTE_VERSION":7}})");
        // Only the last folder name is encoded; the temporary path in front of it goes in as it
        // is.
        settings.contentUrl = "file://" + (content.Path() / c.encoded).string();
        platform::LocalRemoteSettings service(world, settings);
        EXPECT_EQ(Fetch(service), ConfigOrigin::Remote);
        EXPECT_FLOAT_EQ(service.GetFloat("REMOTE_VERSION"), 7.0f);
    }
}

}  // namespace
