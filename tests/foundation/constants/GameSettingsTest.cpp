/*
 * Checks how GameSettings reads its JSON asset, with the resource folder redirected to a temporary
 * one. The table test runs Load on missing, partial and broken assets, another test covers the
 * shared instance, and the last reads the asset that comes with the build.
 */
#include "foundation/constants/GameSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "LogCapture.h"
#include "ProcessState.h"
#include "TempDir.h"

namespace {

// Points the resource folder at a temporary one for the test's life.
class GameSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("MERROWIN_RESOURCES", resources.Path().c_str(), 1); }
    void WriteAsset(const std::string& text) { std::ofstream(resources.Path() / "GameSettings.json") << text; }

    testsupport::ProcessState processState;  // puts the variable back as it was
    testsupport::TempDir resources;
};

struct AssetCase {
    const char* name;
    std::optional<std::string> text;  // no file when empty
    bool debugMode;
    EService login;
    EService storage;
    bool logs;
};

// An asset that can't be read as an object is reported in the log and gives the defaults. A member
// of the wrong type or with an unknown value falls back on its own and in silence: "Cloud" and 7
// both become None. A service may be given by name or by number, so "Custom" and 1 are the same.
TEST_F(GameSettingsTest, ReadsTheAssetOrFallsBackToDefaults) {
    const AssetCase cases[] = {
        {"missing", std::nullopt, false, EService::None, EService::None, true},
        {"by name and number", R"({"debugMode": true, "LoginService": "Custom", "StorageService": 1})", true,
         EService::Custom, EService::Custom, false},
        {"partial", R"({"StorageService": "Custom"})", false, EService::None, EService::Custom, false},
        {"wrong member types", R"({"debugMode": "yes", "LoginService": "Cloud", "StorageService": 7})", false,
         EService::None, EService::None, false},
        {"not an object", "[true]", false, EService::None, EService::None, true},
        {"malformed", R"({"debugMode": tru)", false, EService::None, EService::None, true},
    };
    for (const auto& c : cases) {
        // Removes the asset of the previous case, so that a case without text really has no file.
        std::filesystem::remove(resources.Path() / "GameSettings.json");
        if (c.text) WriteAsset(*c.text);
        testsupport::LogCapture log;
        const GameSettings settings = GameSettings::Load();
        EXPECT_EQ(settings.debugMode, c.debugMode) << c.name;
        EXPECT_EQ(settings.LoginService, c.login) << c.name;
        EXPECT_EQ(settings.StorageService, c.storage) << c.name;
        EXPECT_EQ(log.Contains("GameSettings"), c.logs) << c.name;
    }
}

// The file is changed after the first call, so debugMode staying true shows that it isn't read
// again. The login service set by hand must survive for the same reason.
TEST_F(GameSettingsTest, GetInstanceLoadsOnceAndKeepsChanges) {
    WriteAsset(R"({"debugMode": true})");
    GameSettings& first = GameSettings::GetInstance();
    EXPECT_TRUE(first.debugMode);
    WriteAsset(R"({"debugMode": false})");
    first.LoginService = EService::Custom;
    EXPECT_EQ(&GameSettings::GetInstance(), &first);
    EXPECT_TRUE(GameSettings::GetInstance().debugMode);
    EXPECT_EQ(GameSettings::GetInstance().LoginService, EService::Custom);
}

// Uses no fixture, so the resource folder is not redirected.
TEST(GameSettingsBuiltInTest, TheShippedAssetReadsWithoutComplaint) {
    testsupport::LogCapture log;
    const GameSettings settings = GameSettings::Load();
    EXPECT_FALSE(settings.debugMode);
    EXPECT_EQ(settings.LoginService, EService::None);
    EXPECT_EQ(settings.StorageService, EService::None);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
