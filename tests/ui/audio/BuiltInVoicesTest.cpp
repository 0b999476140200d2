/*
 * Loads spoken clips from a folder on disk into the static clip table of AudioController and
 * checks what the table holds afterwards. The folder is a temporary one, filled from the voice
 * lines of the build, so the tests are skipped where these were not made. One test covers a
 * language that has clips, the other a language that has none.
 */
#include "ui/audio/BuiltInVoices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "LogCapture.h"
#include "ProcessState.h"
#include "TempDir.h"
#include "WorldTest.h"
#include "ui/audio/AudioController.h"

namespace {

namespace fs = std::filesystem;

// A folder of spoken words made of the build's own clips, named by the environment.
class BuiltInVoicesTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        // The build's folder must be asked for before MERROWIN_VOICES is set below, since from
        // then on the variable names the temporary folder.
        const fs::path built = BuiltInVoices::Folder() / "English";
        if (!fs::exists(built / "awesome.mp3")) GTEST_SKIP() << "the build has spoken no voice lines";
        fs::create_directories(folder.Path() / "English");
        fs::copy_file(built / "awesome.mp3", folder.Path() / "English" / "awesome.mp3");
        fs::copy_file(built / "Join Dots.mp3", folder.Path() / "English" / "Join Dots.mp3");
        std::ofstream(folder.Path() / "English" / "notes.txt") << "not a clip";
        setenv("MERROWIN_VOICES", folder.Path().c_str(), 1);
    }

    testsupport::ProcessState processState;  // puts MERROWIN_VOICES back
    testsupport::TempDir folder;
};

TEST_F(BuiltInVoicesTest, EachClipEntersTheTableUnderItsTagOverAnEntryOfThatTagAndBesideTheOthers) {
    // Both entries start out null: this one has a file and must be replaced, while the next has
    // none and must stay.
    AudioController::AudioClips["awesome"] = nullptr;  // a voice-over that did not arrive
    AudioController::AudioClips["Earlier"] = nullptr;
    BuiltInVoices::Apply("English");
    ASSERT_NE(AudioController::AudioClips["awesome"], nullptr);
    EXPECT_EQ(AudioController::AudioClips["awesome"]->Name(), "awesome") << "games find clips by name too";
    EXPECT_GT(AudioController::AudioClips["awesome"]->Length(), 0.3);
    ASSERT_NE(AudioController::AudioClips["Join Dots"], nullptr) << "a tag may hold a space";
    // The entry's value is null, so only its key can show that it is still there. Reading it with
    // operator[] would add a missing key and hide a loss.
    EXPECT_TRUE(AudioController::AudioClips.contains("Earlier"));
    EXPECT_FALSE(AudioController::AudioClips.contains("notes"));
    EXPECT_EQ(AudioController::VoiceOr("awesome", nullptr), AudioController::AudioClips["awesome"]);
}

// SetUp makes only an English folder, so Spanish finds nothing. The second call must add neither
// an entry nor another log line.
TEST_F(BuiltInVoicesTest, ALanguageWithoutWordsLeavesTheTableAndSaysSoOnce) {
    testsupport::LogCapture log;
    AudioController::AudioClips["Earlier"] = nullptr;
    BuiltInVoices::Apply("Spanish");
    BuiltInVoices::Apply("Spanish");
    EXPECT_EQ(AudioController::AudioClips.size(), 1u);
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [](const std::string& line) { return line.find("No spoken words") != std::string::npos; }),
              1);
}

}  // namespace
