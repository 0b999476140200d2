/*
 * Checks that noise clips made from a shape swell from silence to the asked peak and back, spread
 * their energy like noise and repeat exactly, and that impossible shapes give an empty clip with
 * one log line.
 */
#include "engine/audio/ShapedNoise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "LogCapture.h"
#include "SignalAnalysis.h"

namespace {

using engine::ShapedNoise;

// Samples are interleaved left, right, so the even indices are the left channel.
std::vector<float> Left(const engine::AudioClip& clip) {
    std::vector<float> left;
    for (std::size_t i = 0; i < clip.Samples().size(); i += 2) left.push_back(clip.Samples()[i]);
    return left;
}

TEST(ShapedNoiseTest, AWhooshSwellsOutOfSilenceBackIntoSilenceAndIsTheSameEachTime) {
    const ShapedNoise::Shape shape{.seconds = 0.3, .fromHz = 400, .toHz = 2500, .peak = 0.4f};
    auto clip = ShapedNoise::Make("whoosh", shape);
    ASSERT_FALSE(clip->IsEmpty());
    EXPECT_NEAR(clip->Length(), 0.3, 1e-3);
    const auto left = Left(*clip);
    float peak = 0.0f;
    for (float sample : left) peak = std::max(peak, std::fabs(sample));
    EXPECT_NEAR(peak, 0.4f, 1e-4f);
    EXPECT_LT(std::fabs(left.front()), 0.01f);
    EXPECT_LT(std::fabs(left.back()), 0.01f);
    const int rate = clip->SampleRate();
    EXPECT_GT(audiotest::Flatness(left, 8192, rate, 300, 3000), 0.2) << "noise, not a tone";
    // Compares the floats exactly: the noise depends on the shape alone, and the different clip
    // name changes nothing.
    EXPECT_EQ(Left(*ShapedNoise::Make("again", shape)), left);
}

TEST(ShapedNoiseTest, AShapeThatCannotBeMadeGivesAnEmptyClipAndOneLine) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each entry spoils one field and leaves the others at their defaults, so a refusal can only
    // come from that field.
    const ShapedNoise::Shape shapes[] = {{.seconds = 0},  {.seconds = -1}, {.seconds = 3600}, {.seconds = nan},
                                         {.fromHz = nan}, {.q = 0},        {.decay = -2}};
    for (const auto& shape : shapes) {
        testsupport::LogCapture log;
        auto clip = ShapedNoise::Make("bad", shape);
        EXPECT_TRUE(clip->IsEmpty());
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

}  // namespace
