/*
 * Renders notes and chords through the shared synth and judges the resulting clips by pitch,
 * noisiness, length, loop seam and peak. Pitch is measured on a WAV capture of the clip played
 * through a source, so that test covers the path from synth to mix; the others read the clip's
 * samples directly. Tests that need real instruments skip themselves when no soundfont is
 * available. Bad pieces and bad soundfonts must give a null clip and a single log line, and the
 * key mapping is checked without rendering anything.
 */
#include "engine/audio/InstrumentSynth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "SignalAnalysis.h"
#include "TempDir.h"
#include "WorldTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"

namespace {

using engine::AudioClip;
using engine::InstrumentSynth;
using Note = InstrumentSynth::Note;

constexpr auto kPiano = InstrumentSynth::Program(0);
// Programs count from 0 here, while the General MIDI list counts from 1, so its fourteenth entry,
// the xylophone, is 13.
constexpr auto kXylophone = InstrumentSynth::Program(13);
constexpr int kSnare = 38;

InstrumentSynth& Synth() { return InstrumentSynth::Get(); }

// Puts the synth back on the machine's soundfont, whatever a test pointed it at.
class SynthFixture : public testsupport::WorldTest {
protected:
    // The synth is one object shared by all tests, so a soundfont set in one would stay for the
    // next. TearDown also runs after a failed or skipped test.
    void TearDown() override { Synth().SetSoundFont(InstrumentSynth::DefaultSoundFont()); }
    testsupport::TempDir dir;
};

class InstrumentSynthTest : public SynthFixture {
protected:
    void SetUp() override {
        if (!Synth().Available())
            GTEST_SKIP() << "no General MIDI soundfont at " << InstrumentSynth::DefaultSoundFont()
                         << " (tools/install-deps.sh installs fluid-soundfont-gm)";
    }

    // What the WAV capture holds once the clip has played through a source.
    std::vector<float> PlayAndCapture(const std::shared_ptr<const AudioClip>& clip) {
        auto& audio = world.Service<engine::AudioSystem>();
        audio.SetDeviceOutput(false);
        const auto file = dir.Path() / "capture.wav";
        EXPECT_TRUE(audio.StartCapture(file));
        auto* source = engine::GameObject::Create("speaker")->AddComponent<engine::AudioSource>();
        source->SetClip(clip);
        source->Play();
        // The cast drops a partial frame, and the two extra steps more than make up for it: a clip
        // of 1.01 s gives 60 + 2 = 62 frames, or 1.03 s.
        Step(static_cast<long long>(clip->Length() * 60) + 2);
        audio.StopCapture();
        return audiotest::CapturedLeft(file);
    }
    int Rate() { return world.Service<engine::AudioSystem>().SampleRate(); }
};

TEST_F(InstrumentSynthTest, APianoNoteSoundsAtItsKeysFrequencyInTheCapture) {
    struct Case {
        int key;
        double hz;
    };
    // Twelve keys make an octave and key 69 is 440 Hz, so key 57 is half of that and key 72 is 440
    // * 2^(3/12) = 523.25 Hz.
    for (const Case c : {Case{69, 440.0}, Case{57, 220.0}, Case{72, 523.25}}) {
        EXPECT_NEAR(InstrumentSynth::KeyFrequency(c.key), c.hz, 0.01);
        auto clip = Synth().RenderNote("piano", kPiano, c.key, 100, 0.8);
        ASSERT_NE(clip, nullptr);
        const auto captured = PlayAndCapture(clip);
        // Past the hammer's strike, where the string rings at its pitch.
        const auto ringing = std::span<const float>(captured).subspan(static_cast<std::size_t>(Rate() / 20));
        // Measured after skipping the first 50 ms. A tolerance of 3 Hz still tells keys apart, as
        // the neighbours of 220 Hz are about 12 Hz away.
        EXPECT_NEAR(audiotest::Fundamental(ringing, Rate()), c.hz, 3.0) << "key " << c.key;
    }
}

TEST_F(InstrumentSynthTest, ADrumIsNoiseWhereAXylophoneIsAClearNote) {
    auto drum = Synth().RenderNote("snare", InstrumentSynth::Percussion(), kSnare, 110, 0.2);
    auto xylophone = Synth().RenderNote("xylophone", kXylophone, 81, 110, 0.2);
    ASSERT_NE(drum, nullptr);
    ASSERT_NE(xylophone, nullptr);
    // Samples are interleaved left and right, so every second one from index 0 is the left
    // channel.
    const auto left = [](const std::shared_ptr<const AudioClip>& clip) {
        std::vector<float> samples;
        for (std::size_t i = 0; i < clip->Samples().size(); i += 2) samples.push_back(clip->Samples()[i]);
        return samples;
    };
    const double drumFlatness = audiotest::Flatness(left(drum), 4096, Rate(), 200, 8000);
    const double xylophoneFlatness = audiotest::Flatness(left(xylophone), 4096, Rate(), 200, 8000);
    // Both clips are measured with the same settings, so the test can rest on their ratio and
    // needs no absolute threshold.
    EXPECT_GT(drumFlatness, 2 * xylophoneFlatness) << drumFlatness << " against " << xylophoneFlatness;
    EXPECT_LT(drum->Length(), 1.5) << "a struck drum dies away";
}

TEST_F(InstrumentSynthTest, AnExactLengthIsCutSmoothlyAndALoopJoinsItsEndToItsStart) {
    // The notes last 0.9 s, longer than both lengths asked for below, so each render has to deal
    // with sound that runs past its end.
    const std::vector<Note> chord = {
        {kPiano, 60, 100, 0.0, 0.9}, {kPiano, 64, 100, 0.0, 0.9}, {kPiano, 67, 100, 0.0, 0.9}};
    InstrumentSynth::Options cut;
    cut.length = 0.3;
    auto shortened = Synth().Render("cut", chord, cut);
    ASSERT_NE(shortened, nullptr);
    EXPECT_EQ(shortened->Frames(), std::llround(0.3 * Rate()));
    EXPECT_NEAR(shortened->Samples().back(), 0.0f, 1e-3f) << "faded, not chopped";

    InstrumentSynth::Options loop;
    loop.length = 0.5;
    loop.loop = true;
    loop.peak = 0.5f;
    auto looped = Synth().Render("loop", chord, loop);
    ASSERT_NE(looped, nullptr);
    EXPECT_EQ(looped->Frames(), std::llround(0.5 * Rate()));
    const auto samples = looped->Samples();
    // The final sample belongs to the right channel, so the last left one, the neighbour of
    // samples[0] when the clip loops, sits at size - 2.
    const float wrap = std::fabs(samples[0] - samples[samples.size() - 2]);
    EXPECT_LT(wrap, 0.05f) << "the ring laid over the start meets the end";
    float peak = 0.0f;
    for (float sample : samples) peak = std::max(peak, std::fabs(sample));
    EXPECT_NEAR(peak, 0.5f, 1e-4f);
}

TEST_F(InstrumentSynthTest, PiecesThatCannotBeRenderedGiveNothingAndSaySo) {
    // Every ordered comparison with NaN is false, so a plain check for a start below zero would
    // let it through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<Note> crowded;
    // MIDI has 16 channels, so 17 different programs in one piece cannot each have their own.
    for (int program = 0; program < 17; ++program)
        crowded.push_back({InstrumentSynth::Program(program), 60, 90, 0, 0.1});
    InstrumentSynth::Options endless;
    endless.maxTail = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::vector<Note> notes;
        InstrumentSynth::Options options;
    };
    // Each case breaks one rule and keeps the rest valid, so its single log line has one cause.
    // The overlong piece starts a 5 s note at 59 s and so ends at 64 s.
    const Case cases[] = {
        {"no notes", {}, {}},
        {"a start that is not a number", {{kPiano, 60, 90, nan, 0.1}}, {}},
        {"a negative length", {{kPiano, 60, 90, 0, -1}}, {}},
        {"longer than a minute", {{kPiano, 60, 90, 59, 5}}, {}},
        {"an endless ring", {{kPiano, 60, 90, 0, 0.1}}, endless},
        {"more instruments than channels", crowded, {}},
        {"an instrument the soundfont lacks", {{InstrumentSynth::Instrument{5, 3}, 60, 90, 0, 0.1}}, {}},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps the line count to that one render.
        testsupport::LogCapture log;
        EXPECT_EQ(Synth().Render("bad", c.notes, c.options), nullptr) << c.what;
        EXPECT_EQ(log.Lines().size(), 1u) << c.what;
    }
    EXPECT_NE(Synth().RenderNote("fine", kPiano, 60, 90, 0.1), nullptr) << "the synth still works";
}

TEST_F(SynthFixture, WithoutAUsableSoundfontRendersGiveNothingAfterOneLine) {
    const auto garbage = dir.Path() / "damaged.sf2";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // synth opens the file.
    std::ofstream(garbage) << "RIFF this is not a soundfont at all";
    struct Case {
        std::filesystem::path file;
        const char* said;
    };
    for (const Case& c :
         {Case{dir.Path() / "absent.sf2", "no soundfont at"}, Case{garbage, "cannot read the soundfont"}}) {
        testsupport::LogCapture log;
        Synth().SetSoundFont(c.file);
        EXPECT_FALSE(Synth().Available());
        EXPECT_EQ(Synth().RenderNote("a", kPiano, 69, 100, 0.2), nullptr);
        EXPECT_EQ(Synth().RenderNote("b", kPiano, 69, 100, 0.2), nullptr);
        // One availability check and two renders share a single line, yet the second file is
        // reported again: the message comes once for each soundfont set, not once per run.
        ASSERT_EQ(log.Lines().size(), 1u) << c.file;
        EXPECT_TRUE(log.Contains(c.said)) << log.Lines()[0];
        EXPECT_TRUE(log.Contains("fall back")) << log.Lines()[0];
    }
}

TEST(InstrumentSynthKeysTest, FrequenciesMapToTheNearestKey) {
    struct Case {
        double hz;
        int key;
    };
    // 452 Hz lies 12 * log2(452 / 440) = 0.47 of a key above 69 and rounds down to it. 1 Hz would
    // come out near key -36 and 1e9 Hz near 322, so they clamp to 0 and 127; zero, negative and
    // NaN input also give 0.
    const Case cases[] = {{440.0, 69},
                          {523.25, 72},
                          {261.63, 60},
                          {452.0, 69},
                          {0.0, 0},
                          {-5.0, 0},
                          {std::numeric_limits<double>::quiet_NaN(), 0},
                          {1e9, 127},
                          {1.0, 0}};
    for (const Case& c : cases) EXPECT_EQ(InstrumentSynth::NearestKey(c.hz), c.key) << c.hz;
}

}  // namespace
