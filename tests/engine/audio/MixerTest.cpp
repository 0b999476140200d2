#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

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
    return AudioClip::FromPcm("counting", samples, 2, rate);
}

class MixerTest : public ::testing::Test {
protected:
    std::vector<float> Render(long long frames) {
        std::vector<float> out(static_cast<std::size_t>(frames) * 2, 99.0f);
        mixer.Render(out);
        return out;
    }
    std::vector<float> Left(const std::vector<float>& block) {
        std::vector<float> left;
        for (std::size_t i = 0; i < block.size(); i += 2) left.push_back(block[i]);
        return left;
    }

    int rate = AudioClip::Tone("probe", 1, 0)->SampleRate();
    Mixer mixer{rate};
};

TEST_F(MixerTest, RendersSilenceWithoutVoices) {
    for (float sample : Render(16)) EXPECT_EQ(sample, 0.0f);
}

TEST_F(MixerTest, VoicesSumAndEndWithTheirClip) {
    auto a = mixer.Play(Counting(4, rate), 1.0f, false);
    auto b = mixer.Play(Counting(2, rate, 10.0f), 0.5f, false);
    const auto block = Render(6);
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
    EXPECT_FALSE(mixer.IsActive(voice));
}

TEST_F(MixerTest, LoopingVoiceWrapsWithoutAGap) {
    auto voice = mixer.Play(Counting(3, rate), 1.0f, true);
    EXPECT_EQ(Left(Render(7)), (std::vector<float>{1, 2, 3, 1, 2, 3, 1}));
    EXPECT_EQ(mixer.Position(voice), 1);
    mixer.SetLoop(voice, false);
    EXPECT_EQ(Left(Render(4)), (std::vector<float>{2, 3, 0, 0}));
    EXPECT_FALSE(mixer.IsActive(voice));
}

TEST_F(MixerTest, PausedVoiceHoldsItsPlace) {
    auto voice = mixer.Play(Counting(5, rate), 1.0f, false);
    Render(2);
    mixer.SetPaused(voice, true);
    EXPECT_EQ(Left(Render(3)), (std::vector<float>{0, 0, 0}));
    EXPECT_TRUE(mixer.IsActive(voice));
    EXPECT_TRUE(mixer.IsPaused(voice));
    mixer.SetPaused(voice, false);
    EXPECT_EQ(Left(Render(3)), (std::vector<float>{3, 4, 5}));
}

TEST_F(MixerTest, SeekAndStartFrameAreClampedToTheClip) {
    struct Case {
        long long frame;
        std::vector<float> expected;
    };
    const Case cases[] = {{-5, {1, 2}}, {2, {3, 4}}, {4, {0, 0}}, {100, {0, 0}}};
    for (const Case& c : cases) {
        auto started = mixer.Play(Counting(4, rate), 1.0f, false, c.frame);
        EXPECT_EQ(Left(Render(2)), c.expected) << "start " << c.frame;
        mixer.Stop(started);
        auto seeked = mixer.Play(Counting(4, rate), 1.0f, false);
        mixer.Seek(seeked, c.frame);
        EXPECT_EQ(Left(Render(2)), c.expected) << "seek " << c.frame;
        mixer.Stop(seeked);
    }
}

TEST_F(MixerTest, VolumeChangeGlidesAcrossTheNextBlock) {
    std::vector<float> ones(16 * 2, 1.0f);
    auto voice = mixer.Play(AudioClip::FromPcm("ones", ones, 2, rate), 1.0f, false);
    mixer.SetVolume(voice, 0.0f);
    const auto glide = Left(Render(4));
    EXPECT_EQ(glide, (std::vector<float>{1.0f, 0.75f, 0.5f, 0.25f}));
    EXPECT_EQ(Left(Render(2)), (std::vector<float>{0.0f, 0.0f})) << "settled at the new volume";
    EXPECT_TRUE(mixer.IsActive(voice)) << "a silent voice still advances";
    EXPECT_EQ(mixer.Position(voice), 6);
}

TEST_F(MixerTest, RefusesEmptyClipsAndOtherRates) {
    testsupport::LogCapture log;
    EXPECT_EQ(mixer.Play(nullptr, 1.0f, false), 0u);
    EXPECT_EQ(mixer.Play(AudioClip::Empty("none"), 1.0f, false), 0u);
    EXPECT_TRUE(log.Lines().empty());
    Mixer other(rate / 2);
    EXPECT_EQ(other.Play(Counting(4, rate), 1.0f, false), 0u);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(other.VoiceCount(), 0u);
}

TEST_F(MixerTest, StoppedAndUnknownVoicesAreIgnored) {
    auto voice = mixer.Play(Counting(4, rate), 1.0f, false);
    mixer.Stop(voice);
    mixer.Stop(voice);
    mixer.SetVolume(voice, 0.3f);
    mixer.Seek(12345, 1);
    EXPECT_FALSE(mixer.IsActive(voice));
    EXPECT_EQ(mixer.Position(voice), 0);
    EXPECT_EQ(Left(Render(2)), (std::vector<float>{0, 0}));
}

}  // namespace
