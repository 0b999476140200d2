/*
 * Checks the generated instrument sounds and menu tunes both with a soundfont and without one. The
 * synthesizer is shared by the whole process, so a test that changes its soundfont relies on
 * TearDown to put the default back. Both tests use the same loop check, with a tolerance that fits
 * the way the notes were made.
 */
#include "ui/audio/InstrumentSounds.h"

#include <gtest/gtest.h>

#include <cmath>

#include "LogCapture.h"
#include "TempDir.h"
#include "engine/audio/InstrumentSynth.h"
#include "engine/core/World.h"
#include "ui/audio/MenuMusic.h"
#include "ui/audio/SoundSynth.h"

namespace {

using engine::InstrumentSynth;
using Mood = MenuMusic::Mood;

class InstrumentSoundsTest : public ::testing::Test {
protected:
    void TearDown() override { InstrumentSynth::Get().SetSoundFont(InstrumentSynth::DefaultSoundFont()); }
    // A tune must last kBeats times its beat length, or the loop would drift from its rhythm. Its
    // two ends must also lie within 0.05 of each other, as a larger jump would be heard as a click
    // on each repeat.
    static void ExpectTunesLoopForTheirWholePhrase(double tolerance) {
        for (const auto& [mood, secondsPerBeat] :
             {std::pair{Mood::Menu, 0.25}, {Mood::Lively, 0.2}, {Mood::Calm, 0.3}}) {
            auto tune = MenuMusic::Tune("tune", secondsPerBeat, mood);
            ASSERT_NE(tune, nullptr);
            EXPECT_NEAR(tune->Length(), MenuMusic::kBeats * secondsPerBeat, tolerance);
            const auto samples = tune->Samples();
            EXPECT_LT(std::fabs(samples.front() - samples[samples.size() - 2]), 0.05f) << "the loop joins";
        }
    }
    engine::World world;
    testsupport::TempDir dir;
};

TEST_F(InstrumentSoundsTest, TheMenuTunesPlayOnInstrumentsAndLoopOverExactlyTheirPhrase) {
    if (!InstrumentSynth::Get().Available()) GTEST_SKIP() << "no General MIDI soundfont (fluid-soundfont-gm)";
    ExpectTunesLoopForTheirWholePhrase(1e-9);
    for (auto clip :
         {InstrumentSounds::Tap("tap"), InstrumentSounds::Pop("pop"), InstrumentSounds::Fanfare("fanfare"),
          InstrumentSounds::Cheer("cheer"), InstrumentSounds::Chime("chime"), InstrumentSounds::Jingle("logo", 2.0)}) {
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->Length(), 0.05) << clip->Name();
        EXPECT_LT(clip->Length(), 2.5) << clip->Name();
    }
    EXPECT_DOUBLE_EQ(InstrumentSounds::Jingle("logo", 2.0)->Length(), 2.0) << "the splash waits exactly this long";
    // An unknown effect name gives null even though the soundfont is there.
    EXPECT_EQ(InstrumentSounds::Effect("NoSuchEffect", 0.3), nullptr);
}

TEST_F(InstrumentSoundsTest, WithoutTheSoundfontThePlainSoundsStandInAfterOneLine) {
    testsupport::LogCapture log;
    // The temporary folder is empty, so this path cannot exist. The log capture is already
    // running, so a line written on the change itself would be counted too.
    InstrumentSynth::Get().SetSoundFont(dir.Path() / "absent.sf2");
    EXPECT_EQ(InstrumentSounds::Tap("tap"), nullptr);
    EXPECT_EQ(InstrumentSounds::Fanfare("fanfare"), nullptr);
    auto tap = SoundSynth::Tap("tap");
    ASSERT_NE(tap, nullptr);
    EXPECT_GT(tap->Length(), 0.0);
    ExpectTunesLoopForTheirWholePhrase(1e-3);  // the plain notes are whole samples at their own rate
    EXPECT_FALSE(InstrumentSounds::Whoosh("whoosh")->IsEmpty()) << "noise needs no soundfont";
    // Two effects and three tunes have asked for instruments by now, yet the missing soundfont is
    // reported once.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("no soundfont at"));
}

}  // namespace
