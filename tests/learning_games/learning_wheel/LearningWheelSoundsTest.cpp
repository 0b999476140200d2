// The wheels' spoken names read from a content folder given as a file:// URL, whatever its name holds.
#include "learning_games/learning_wheel/LearningWheelSounds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempDir.h"
#include "WorldTest.h"
#include "foundation/constants/AppSettings.h"
#include "learning_games/learning_panels/LearningPanelsTable.h"

namespace {

class LearningWheelSoundsTest : public testsupport::WorldTest {};

TEST_F(LearningWheelSoundsTest, AVoiceIsFoundInAFolderWithASpaceOrAPercentSignInItsName) {
    testsupport::TempDir root;
    // Only a percent sign followed by two hex digits is an escape: %20 becomes a space, while %zz,
    // a final % and the cut-off %4 must come through as they stand.
    const struct {
        const char* folder;
        const char* encoded;
    } cases[] = {
        {"my content", "my%20content"}, {"100%zz", "100%zz"}, {"ends in %", "ends%20in%20%"}, {"odd %4", "odd%20%4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        const std::filesystem::path voices = root.Path() / c.folder / LearningPanelsTable::kVoiceFolder;
        std::filesystem::create_directories(voices);
        // VoiceFile names the copy, so the file and the later lookup agree without the test
        // spelling out the name.
        std::filesystem::copy_file(std::filesystem::path(MERROWIN_AUDIO_TEST_DATA) / "tone440_half_second.mp3",
                                   voices / LearningWheelSounds::VoiceFile("Dog"));
        AppSettings::ContentServer = "file://" + (root.Path() / c.encoded).string();
        const auto clip = LearningWheelSounds::Voice("Dog");
        ASSERT_NE(clip, nullptr);
        EXPECT_NEAR(clip->Length(), 0.5, 0.05);
        EXPECT_EQ(LearningWheelSounds::Voice("Cat"), nullptr) << "a tag without a file stays silent";
    }
}

}  // namespace
