// The kids music game's play script run by the app itself, headless on a fresh data folder, with everything
// it mixes captured: the piano's A above middle C, tapped in free play at 32 s, is heard at 440 Hz.
#include <gtest/gtest.h>

#include <string>

#include "CapturedRun.h"
#include "CapturedWav.h"
#include "TempDir.h"

namespace {

constexpr double kTapSeconds = 32.0;

TEST(KidsMusicCaptureTest, ThePianosAIsHeardAtItsPitch) {
    testsupport::TempDir folder;
    ASSERT_EQ(playtest::CapturedRun::Play(folder.Path(), "KidsMusicMain.script", 33), 0);

    uitest::CapturedWav capture(playtest::CapturedRun::Wav(folder.Path()));
    ASSERT_GT(capture.Frames(), 0);
    // The tap lands a frame or two after its time.
    const double from = kTapSeconds + 0.06;
    EXPECT_GT(capture.Peak(from, from + 0.3), 0.02) << "the key sounds";
    EXPECT_NEAR(capture.DominantFrequency(from, from + 0.3, 200, 1200, 0.5), 440.0, 3.0);
}

}  // namespace
