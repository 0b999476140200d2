// The baby phone's play script run by the app itself, headless on a fresh data folder, with everything it
// mixes captured: on the colours page the tapped colour first says its name, as the spoken clip of that word,
// and then plays its own sound, the celesta run of that colour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CapturedRun.h"
#include "CapturedWav.h"
#include "SpokenClipFinder.h"
#include "TempDir.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/InstrumentSynth.h"
#include "ui/audio/BuiltInVoices.h"

namespace {

// The script taps "Blue" at 80 s; the page's first sound is the celesta on D5, F#5, A5 and D6.
constexpr double kTapSeconds = 80.0;
constexpr int kBlueKeys[] = {74, 78, 81, 86};

TEST(BabyPhoneCaptureTest, ATappedColourSaysItsNameAndThenPlaysItsSound) {
    testsupport::TempDir folder;
    ASSERT_EQ(playtest::CapturedRun::Play(folder.Path(), "BabyPhoneMain.script", 84, {"--seed", "1"}), 0);

    uitest::CapturedWav capture(playtest::CapturedRun::Wav(folder.Path()));
    ASSERT_GT(capture.Frames(), 0);
    const auto voice = engine::AudioClip::Load(BuiltInVoices::Folder() / "English" / "Blue.mp3");
    ASSERT_FALSE(voice->IsEmpty()) << "the build spoke no clip of the colour";
    const std::vector<float> heard = capture.Left();
    const auto match =
        uitest::SpokenClipFinder::Find(heard, uitest::SpokenClipFinder::LeftOf(voice->Samples()), capture.SampleRate());
    EXPECT_TRUE(match.score > 0.7 || match.unchanged >= 5) << "the colour's name is not heard as words";
    EXPECT_NEAR(match.seconds, kTapSeconds, 0.3) << "the name comes with the tap";

    // Right after the name the colour's own run sounds, at one of its notes.
    const double from = match.seconds + voice->Length() + 0.02;
    EXPECT_GT(capture.Peak(from, from + 0.5), 0.02) << "no sound after the name";
    const double pitch = capture.DominantFrequency(from, from + 0.5, 400, 1400);
    bool onANote = false;
    for (int key : kBlueKeys) {
        const double hz = engine::InstrumentSynth::KeyFrequency(key);
        onANote = onANote || (pitch > hz * 0.97 && pitch < hz * 1.03);
    }
    EXPECT_TRUE(onANote) << "heard " << pitch << " Hz after the name";
}

}  // namespace
