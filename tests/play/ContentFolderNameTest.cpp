// The learning wheel's play script run by the app itself on content in a folder whose name holds a space and
// a bare percent sign: the remote settings beside the content are found and the wheel opens, speaks and
// leaves, as it does from a plain folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "AppHost.h"
#include "ContentGenerator.h"
#include "LogCapture.h"
#include "RunOptions.h"
#include "TempDir.h"
#include "engine/core/Log.h"

namespace {

TEST(ContentFolderNameTest, TheLearningWheelScriptPlaysFromAFolderWithASpaceAndABarePercentSign) {
    testsupport::TempDir folder;
    const std::filesystem::path content = folder.Path() / "my content 100%";
    // The space is encoded as a URL writes it; the lone percent sign stays as it is.
    const std::string base = "file://" + (folder.Path() / "my%20content%20100%").string();
    ContentGenerator generator(MERROWIN_CONTENT_SOURCE_DIR, base, MERROWIN_VOICE_CACHE_DIR);
    generator.AddMadeFiles(MERROWIN_MADE_CONTENT_DIR);
    ASSERT_TRUE(generator.Generate(content)) << generator.Errors().front();

    testsupport::LogCapture log;
    engine::Log::SetRunReportEnabled(true);
    app::RunOptions options;
    options.packageId = "com.brelmor.merrowin";
    options.dataDir = folder.Path() / "data";
    options.contentBase = base;
    options.headless = true;
    options.seconds = 38;
    options.scriptFile = std::filesystem::path(MERROWIN_PLAY_DIR) / "LearningWheelActivity.script";
    EXPECT_EQ(app::AppHost(options).Run(), 0);
    engine::Log::SetRunReportEnabled(false);

    EXPECT_FALSE(log.Contains("no remote settings")) << "the settings beside the content are read";
    EXPECT_FALSE(log.Contains("content folder")) << "the folder is found";
    EXPECT_TRUE(log.Contains("[scene] LearningWheelActivity"));
    EXPECT_TRUE(log.Contains("[analytics] sounds selected birds"));
}

}  // namespace
