// The music keys' play script run by the app itself, headless on a fresh data folder, with everything it
// mixes captured: the A above middle C that the script taps at 32 s is heard at 440 Hz, and only for its
// half second.
#include <gtest/gtest.h>

#include <string>

#include "CapturedRun.h"
#include "CapturedWav.h"
#include "TempDir.h"

namespace {

constexpr double kTapSeconds = 32.0;
constexpr double kNoteSeconds = 0.5;

TEST(MusicCaptureTest, TheTappedKeySoundsAtItsPitchInTheCapture) {
    testsupport::TempDir folder;
    ASSERT_EQ(playtest::CapturedRun::Play(folder.Path(), "Music.script", 34), 0);

    uitest::CapturedWav capture(playtest::CapturedRun::Wav(folder.Path()));
    ASSERT_GT(capture.Frames(), 0);
    // The tap lands a frame or two after its time.
    const double from = kTapSeconds + 0.06;
    EXPECT_NEAR(capture.DominantFrequency(from, from + 0.3, 200, 1200), 440.0, 4.0);
    EXPECT_LT(capture.Peak(kTapSeconds + kNoteSeconds + 0.15, kTapSeconds + 1.2), 0.01) << "cut after half a second";
}

}  // namespace
