// The kids music game's play script run by the app itself, headless on a fresh data folder, with everything
// it mixes captured: the piano's A above middle C, tapped in free play at 32 s, is heard at 440 Hz.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "AppHost.h"
#include "CapturedWav.h"
#include "CommandLine.h"
#include "TempDir.h"

namespace {

constexpr double kTapSeconds = 32.0;

TEST(KidsMusicCaptureTest, ThePianosAIsHeardAtItsPitch) {
    testsupport::TempDir folder;
    const std::string data = (folder.Path() / "data").string();
    const std::string wav = (folder.Path() / "kids-music.wav").string();
    const std::string script = std::string(MERROWIN_PLAY_DIR) + "/KidsMusicMain.script";
    std::vector<const char*> args{"merrowin",   "--headless", "--seconds",       "33",       "--script", script.c_str(),
                                  "--data-dir", data.c_str(), "--audio-capture", wav.c_str()};
    std::ostringstream out, err;
    auto parsed = app::CommandLine::Parse(static_cast<int>(args.size()), args.data(),
                                          app::CommandLine::Environment::FromProcess(), out, err);
    ASSERT_TRUE(parsed.options) << err.str();
    ASSERT_EQ(app::AppHost(*parsed.options).Run(), 0);

    uitest::CapturedWav capture(folder.Path() / "kids-music.wav");
    ASSERT_GT(capture.Frames(), 0);
    // The tap lands a frame or two after its time.
    const double from = kTapSeconds + 0.06;
    EXPECT_GT(capture.Peak(from, from + 0.3), 0.02) << "the key sounds";
    EXPECT_NEAR(capture.DominantFrequency(from, from + 0.3, 200, 1200, 0.5), 440.0, 3.0);
}

}  // namespace
