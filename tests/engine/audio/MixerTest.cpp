/*
 * Drives the mixer block by block and compares the output with values worked out by hand. Clips
 * either count upwards, so a sample names the frame it came from, or stay at 1.0, so a sample
 * shows the gain applied to it. Most tests start a voice, render some frames, change the voice and
 * render again, because changes take effect in the next block. Two mixers serve the fixture: one
 * with the usual short ramps and one without, for tests that need exact frames around a pause,
 * jump or stop.
 */
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "AudioTestSupport.h"
#include "LogCapture.h"

namespace {

using engine::AudioClip;
using engine::Mixer;

// A clip whose left channel counts 1, 2, 3, ... and whose right channel is the negative, so every mixed
// sample tells which frame of which clip it came from.
std::shared_ptr<const AudioClip> Counting(int frames, int rate, float scale = 1.0f) {
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) {
        samples.push_back(scale * static_cast<float>(i + 1));
        samples.push_back(-scale * static_cast<float>(i + 1));
    }
    // The samples are interleaved: frame 0 is (1, -1), frame 1 is (2, -2), each times the scale.
    return AudioClip::FromPcm("counting", samples, 2, rate);
}

// A steady 1.0 on both channels, so a ramp reads straight off the mix.
std::shared_ptr<const AudioClip> Flat(long long frames, int rate) {
    const std::vector<float> ones(static_cast<std::size_t>(frames) * 2, 1.0f);
    return AudioClip::FromPcm("flat", ones, 2, rate);
}

class MixerTest : public ::testing::Test {
protected:
    std::vector<float> Render(long long frames) { return Render(mixer, frames); }
    static std::vector<float> Render(Mixer& from, long long frames) {
        // Prefilled with 99 so that a render which added to the buffer, or left part of it
        // unwritten, would show up in the results.
        std::vector<float> out(static_cast<std::size_t>(frames) * 2, 99.0f);
        from.Render(out);
        return out;
    }
    std::vector<float> Left(const std::vector<float>& block) {
        std::vector<float> left;
        for (std::size_t i = 0; i < block.size(); i += 2) left.push_back(block[i]);
        return left;
    }

    // A clip of no length is enough to learn the rate that clips are made at. This must stay above
    // the mixers, since members are initialised in the order they are declared and both take the
    // rate.
    int rate = AudioClip::Tone("probe", 1, 0)->SampleRate();
    Mixer mixer{rate};
    // Without ramps every sample tells exactly which frame played, even around a pause, a jump or a stop.
    Mixer cutting{rate, 0.0};
};

TEST_F(MixerTest, RendersSilenceWithoutVoices) {
    for (float sample : Render(16)) EXPECT_EQ(sample, 0.0f);
}

TEST_F(MixerTest, VoicesSumAndEndWithTheirClip) {
    auto a = mixer.Play(Counting(4, rate), 1.0f, false);
    auto b = mixer.Play(Counting(2, rate, 10.0f), 0.5f, false);
    const auto block = Render(6);
    // The second clip counts 10, 20 and plays at half volume, adding 5 and 10 to the first two
    // frames. The first clip goes on alone with 3 and 4, then both have ended.
    EXPECT_EQ(Left(block), (std::vector<float>{1 + 5, 2 + 10, 3, 4, 0, 0}));
    EXPECT_FLOAT_EQ(block[1], -6.0f);
    EXPECT_FALSE(mixer.IsActive(a));
    EXPECT_FALSE(mixer.IsActive(b));
    EXPECT_EQ(mixer.VoiceCount(), 0u);
}

TEST_F(MixerTest, VoiceEndingExactlyAtTheBlockEndIsGone) {
    auto voice = mixer.Play(Counting(4, rate), 1.0f, false);
    Render(2);
    EXPECT_TRUE(mixer.IsActive(voice));
    EXPECT_EQ(mixer.Position(voice), 2);
    Render(2);
    // The voice goes in the same render that takes its last frame, not in the following one.
    EXPECT_FALSE(mixer.IsActive(voice));
}

TEST_F(MixerTest, LoopingVoiceWrapsWithoutAGap) {
    auto voice = mixer.Play(Counting(3, rate), 1.0f, true);
    EXPECT_EQ(Left(Render(7)), (std::vector<float>{1, 2, 3, 1, 2, 3, 1}));
    // Seven frames through a clip of three are two full passes and one frame, so the next sample
    // is 2.
    EXPECT_EQ(mixer.Position(voice), 1);
    // Clearing the loop flag does not stop the voice; it plays the current pass to its end.
    mixer.SetLoop(voice, false);
    EXPECT_EQ(Left(Render(4)), (std::vector<float>{2, 3, 0, 0}));
    EXPECT_FALSE(mixer.IsActive(voice));
}

TEST_F(MixerTest, PausedVoiceHoldsItsPlace) {
    auto voice = cutting.Play(Counting(5, rate), 1.0f, false);
    Render(cutting, 2);
    cutting.SetPaused(voice, true);
    EXPECT_EQ(Left(Render(cutting, 3)), (std::vector<float>{0, 0, 0}));
    EXPECT_TRUE(cutting.IsActive(voice));
    EXPECT_TRUE(cutting.IsPaused(voice));
    cutting.SetPaused(voice, false);
    EXPECT_EQ(Left(Render(cutting, 3)), (std::vector<float>{3, 4, 5}));
}

TEST_F(MixerTest, SeekAndStartFrameAreClampedToTheClip) {
    struct Case {
        long long frame;
        std::vector<float> expected;
    };
    // A frame of -5 counts as 0, while 4, the clip's length, and 100 both mean the end and give
    // silence.
    const Case cases[] = {{-5, {1, 2}}, {2, {3, 4}}, {4, {0, 0}}, {100, {0, 0}}};
    for (const Case& c : cases) {
        auto started = cutting.Play(Counting(4, rate), 1.0f, false, c.frame);
        EXPECT_EQ(Left(Render(cutting, 2)), c.expected) << "start " << c.frame;
        cutting.Stop(started);
        auto seeked = cutting.Play(Counting(4, rate), 1.0f, false);
        cutting.Seek(seeked, c.frame);
        EXPECT_EQ(Left(Render(cutting, 2)), c.expected) << "seek " << c.frame;
        cutting.Stop(seeked);
    }
}

TEST_F(MixerTest, VolumeChangeGlidesAcrossTheNextBlock) {
    std::vector<float> ones(16 * 2, 1.0f);
    auto voice = mixer.Play(AudioClip::FromPcm("ones", ones, 2, rate), 1.0f, false);
    mixer.SetVolume(voice, 0.0f);
    const auto glide = Left(Render(4));
    // Over a block of 4 frames the gain is 1 - k / 4, so it starts at the old volume and reaches
    // the new one on the first frame of the next block.
    EXPECT_EQ(glide, (std::vector<float>{1.0f, 0.75f, 0.5f, 0.25f}));
    EXPECT_EQ(Left(Render(2)), (std::vector<float>{0.0f, 0.0f})) << "settled at the new volume";
    EXPECT_TRUE(mixer.IsActive(voice)) << "a silent voice still advances";
    EXPECT_EQ(mixer.Position(voice), 6);
}

TEST_F(MixerTest, RefusesEmptyClipsAndOtherRates) {
    testsupport::LogCapture log;
    EXPECT_EQ(mixer.Play(nullptr, 1.0f, false), 0u);
    EXPECT_EQ(mixer.Play(AudioClip::Empty("none"), 1.0f, false), 0u);
    // A null or empty clip is turned away without a message, while a clip at another rate logs one
    // line. All three return the id 0.
    EXPECT_TRUE(log.Lines().empty());
    Mixer other(rate / 2);
    EXPECT_EQ(other.Play(Counting(4, rate), 1.0f, false), 0u);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(other.VoiceCount(), 0u);
}

TEST_F(MixerTest, StoppedAndUnknownVoicesAreIgnored) {
    auto voice = cutting.Play(Counting(4, rate), 1.0f, false);
    cutting.Stop(voice);
    cutting.Stop(voice);
    cutting.SetVolume(voice, 0.3f);
    // An id that was never handed out is ignored just like that of a stopped voice.
    cutting.Seek(12345, 1);
    EXPECT_FALSE(cutting.IsActive(voice));
    EXPECT_EQ(cutting.Position(voice), 0);
    EXPECT_EQ(Left(Render(cutting, 2)), (std::vector<float>{0, 0}));
}

// Whatever leaves or joins the signal inside a clip glides over the ramp instead of jumping.
TEST_F(MixerTest, EveryJoinOrCutInsideAClipIsRampedOverAFewMilliseconds) {
    const long long ramp = mixer.RampFrames();
    ASSERT_GT(ramp, 0);
    EXPECT_LE(ramp, rate / 100) << "at most 10 ms, short enough not to blur a tap";
    // With a ramp of 4 this gives 0.25, 0.5, 0.75, 1, and the one below 0.75, 0.5, 0.25, 0. The
    // pair adds up to 1 on every frame, which is why a jump within a flat clip must stay at
    // exactly 1.
    const auto in = [ramp](long long k) {
        return std::min(1.0f, static_cast<float>(k + 1) / static_cast<float>(ramp));
    };
    const auto out = [ramp](long long k) {
        return std::max(0.0f, 1.0f - static_cast<float>(k + 1) / static_cast<float>(ramp));
    };
    const auto steady = [](long long) { return 1.0f; };
    // The furthest case seeks to 5 ramps and renders 2 more, so none of them runs into the clip's
    // end.
    const auto clip = Flat(10 * ramp, rate);
    struct Case {
        const char* what;
        std::function<void(Mixer&, Mixer::VoiceId&)> act;
        std::function<float(long long)> signal;
    };
    const Case cases[] = {
        {"stop", [](Mixer& m, Mixer::VoiceId& v) { m.Stop(v); }, out},
        {"pause", [](Mixer& m, Mixer::VoiceId& v) { m.SetPaused(v, true); }, out},
        // The place it leaves fades out while the new place fades in.
        {"jump", [ramp](Mixer& m, Mixer::VoiceId& v) { m.Seek(v, 5 * ramp); }, steady},
        {"pause and resume at once",
         [](Mixer& m, Mixer::VoiceId& v) {
             m.SetPaused(v, true);
             m.SetPaused(v, false);
         },
         steady},
        {"resume",
         [ramp](Mixer& m, Mixer::VoiceId& v) {
             m.SetPaused(v, true);
             // Long enough for the fade-out to finish, so that only the fade-in is left in the
             // block under test.
             Render(m, 2 * ramp);
             m.SetPaused(v, false);
         },
         in},
        {"start inside the clip",
         [ramp, &clip](Mixer& m, Mixer::VoiceId& v) {
             m.Stop(v);
             Render(m, 2 * ramp);
             // The voice is passed by reference, so the case can put the new id in place of the
             // stopped one.
             v = m.Play(clip, 1.0f, false, 3 * ramp);
         },
         in},
    };
    for (const Case& c : cases) {
        Mixer m{rate};
        Mixer::VoiceId voice = m.Play(clip, 1.0f, false);
        // The voice has to be heard before the action, as one that never sounded has nothing to
        // fade out.
        Render(m, ramp);
        c.act(m, voice);
        const auto left = Left(Render(m, 2 * ramp));
        for (long long k = 0; k < 2 * ramp; ++k)
            ASSERT_NEAR(left[static_cast<std::size_t>(k)], c.signal(k), 1e-6f) << c.what << ", frame " << k;
    }
}

TEST_F(MixerTest, AStoppedVoiceIsGoneAtOnceWhileItFadesAndAPausedOneKeepsItsPlace) {
    const long long ramp = mixer.RampFrames();
    const auto clip = Flat(10 * ramp, rate);
    auto stopped = mixer.Play(clip, 1.0f, false);
    auto paused = mixer.Play(clip, 1.0f, false);
    Render(ramp);
    mixer.Stop(stopped);
    mixer.SetPaused(paused, true);
    EXPECT_FALSE(mixer.IsActive(stopped));
    EXPECT_EQ(mixer.Position(stopped), 0);
    EXPECT_EQ(mixer.VoiceCount(), 1u) << "the fading copies are no voices";
    EXPECT_EQ(mixer.Position(paused), ramp);
    const auto left = Left(Render(2 * ramp));
    // The first faded frame is 2 * (1 - 1 / ramp), slightly under 2, hence the tolerance.
    EXPECT_NEAR(left.front(), 2.0f, 0.02f) << "both still sound as the fade begins";
    EXPECT_TRUE(std::all_of(left.begin() + ramp, left.end(), [](float x) { return x == 0.0f; })) << "then silence";
    EXPECT_EQ(mixer.Position(paused), ramp) << "the fade does not move the paused place";
    EXPECT_TRUE(mixer.IsPaused(paused));
}

TEST_F(MixerTest, AVoiceThatNeverSoundedLeavesNothingToFade) {
    const auto clip = Flat(1000, rate);
    auto stopped = mixer.Play(clip, 1.0f, false);
    mixer.Stop(stopped);
    auto paused = mixer.Play(clip, 1.0f, false);
    mixer.SetPaused(paused, true);
    // Neither voice was rendered before it was stopped or paused, so a fade-out here would sound
    // frames nobody had heard yet.
    for (float sample : Render(8)) EXPECT_EQ(sample, 0.0f);
    mixer.SetPaused(paused, false);
    EXPECT_FLOAT_EQ(Left(Render(1))[0], 1.0f) << "its own start, not a ramp";
}

}  // namespace
