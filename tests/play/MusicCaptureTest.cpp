// The music keys' play script run by the app itself, headless on a fresh data folder, with everything it
// mixes captured: the A above middle C that the script taps at 32 s is heard at 440 Hz, and only for its
// half second.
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
constexpr double kNoteSeconds = 0.5;

TEST(MusicCaptureTest, TheTappedKeySoundsAtItsPitchInTheCapture) {
    testsupport::TempDir folder;
    const std::string data = (folder.Path() / "data").string();
    const std::string wav = (folder.Path() / "music.wav").string();
    const std::string script = std::string(MERROWIN_PLAY_DIR) + "/Music.script";
    std::vector<const char*> args{"merrowin",   "--headless", "--seconds",       "34",       "--script", script.c_str(),
                                  "--data-dir", data.c_str(), "--audio-capture", wav.c_str()};
    std::ostringstream out, err;
    auto parsed = app::CommandLine::Parse(static_cast<int>(args.size()), args.data(),
                                          app::CommandLine::Environment::FromProcess(), out, err);
    ASSERT_TRUE(parsed.options) << err.str();
    ASSERT_EQ(app::AppHost(*parsed.options).Run(), 0);

    uitest::CapturedWav capture(folder.Path() / "music.wav");
    ASSERT_GT(capture.Frames(), 0);
    // The tap lands a frame or two after its time.
    const double from = kTapSeconds + 0.06;
    EXPECT_NEAR(capture.DominantFrequency(from, from + 0.3, 200, 1200), 440.0, 4.0);
    EXPECT_LT(capture.Peak(kTapSeconds + kNoteSeconds + 0.15, kTapSeconds + 1.2), 0.01) << "cut after half a second";
}

}  // namespace
