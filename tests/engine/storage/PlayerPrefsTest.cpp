/*
 * Exercises the static preference functions, which carry no store of their own but find the one of
 * the current world. Each restart is played by ending one world in an inner block and starting
 * another on the same data folder. Shutdown saves pending changes, plain destruction does not, and
 * with no world at all the calls fall back to defaults.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "TempDir.h"
#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

using engine::PlayerPrefs;

TEST(PlayerPrefsTest, TheFacadeUsesTheCurrentWorldsStoreWhichTheShutdownSaves) {
    testsupport::TempDir dir;
    {
        engine::World world;
        world.Service<engine::Application>().SetPersistentDataPath(dir.Path());
        PlayerPrefs::SetInt("LogsEnabled", 1);
        PlayerPrefs::SetFloat("volume", 0.5f);
        PlayerPrefs::SetString("lang", "en");
        PlayerPrefs::SetEncryptedString("Fcm_Token", "tok");
        PlayerPrefs::SetString("scratch", "gone");
        PlayerPrefs::DeleteKey("scratch");
        // Nothing above calls Save, so the values found by the next world can only have been
        // written by this shutdown.
        world.Shutdown();
    }
    engine::World world;
    world.Service<engine::Application>().SetPersistentDataPath(dir.Path());
    EXPECT_EQ(PlayerPrefs::GetInt("LogsEnabled"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("lang"), "en");
    EXPECT_EQ(PlayerPrefs::GetEncryptedString("Fcm_Token"), "tok");
    EXPECT_FALSE(PlayerPrefs::HasKey("scratch"));
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    EXPECT_FALSE(PlayerPrefs::HasKey("lang"));
}

TEST(PlayerPrefsTest, AWorldDestroyedWithoutShutdownKeepsOnlyWhatWasSaved) {
    testsupport::TempDir dir;
    {
        engine::World world;
        world.Service<engine::Application>().SetPersistentDataPath(dir.Path());
        PlayerPrefs::SetInt("saved", 1);
        PlayerPrefs::Save();
        // Set after the last Save and followed by no Shutdown, so this value must vanish with the
        // world.
        PlayerPrefs::SetInt("unsaved", 2);
    }
    engine::World world;
    world.Service<engine::Application>().SetPersistentDataPath(dir.Path());
    EXPECT_EQ(PlayerPrefs::GetInt("saved"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

TEST(PlayerPrefsTest, WithoutAWorldReadsAnswerTheirDefaults) {
    testsupport::LogCapture log;
    // There is no store to take the 3, so the read below answers its own default of 7 and the lost
    // write shows up in the log.
    PlayerPrefs::SetInt("a", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("a", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("a", "d"), "d");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(log.Lines().empty());
}

}  // namespace
