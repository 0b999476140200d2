/*
 * Builds clips from a generated tone, encoded files, bytes in memory and raw samples, then checks
 * their name, length and sound. Samples are interleaved stereo at the clip's own rate, so frame f
 * sits at indices 2f and 2f + 1, and expected frame counts are worked out from that rate instead
 * of a fixed number. Input that can't be used still yields a clip object, an empty one, with one
 * line in the log.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "AudioTestSupport.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "engine/audio/AudioDevice.h"

namespace {

using audiotest::DataFile;
using engine::AudioClip;
using testsupport::LogCapture;

// Reads through chars because stream iterators deliver those, then copies the raw bytes over. A
// file that can't be opened gives an empty vector, not an error.
std::vector<std::byte> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator keep this line from being parsed as a
    // function declaration.
    std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::byte> bytes(chars.size());
    std::memcpy(bytes.data(), chars.data(), chars.size());
    return bytes;
}

// The clip's peak over its middle, away from any fade at the edges.
float MiddlePeak(const AudioClip& clip) {
    float peak = 0;
    const auto samples = clip.Samples();
    // Indices count samples, so both channels take part. With 8 samples it looks at 2 to 5; an
    // empty clip gives a peak of 0.
    for (std::size_t i = samples.size() / 4; i < samples.size() * 3 / 4; ++i)
        peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

TEST(AudioClipTest, ToneHasItsLengthNameAndWaveform) {
    auto clip = AudioClip::Tone("beep", 440.0, 0.25, 0.5f);
    const int rate = clip->SampleRate();
    EXPECT_EQ(clip->Name(), "beep");
    EXPECT_DOUBLE_EQ(clip->Length(), 0.25);
    EXPECT_EQ(clip->Frames(), rate / 4);
    // Covers the first frame, its neighbour, some further in and the very last. ToneSample gets no
    // amplitude here, so its default has to match the 0.5 given to Tone.
    for (long long frame : {0LL, 1LL, 27LL, 1000LL, static_cast<long long>(rate / 4 - 1)}) {
        const float expected = audiotest::ToneSample(440.0, frame, rate);
        EXPECT_NEAR(clip->Samples()[static_cast<std::size_t>(frame) * 2], expected, 1e-6f) << frame;
        EXPECT_NEAR(clip->Samples()[static_cast<std::size_t>(frame) * 2 + 1], expected, 1e-6f) << frame;
    }
}

// One encoded sound and what decoding it must give. The label becomes part of the test's name, so
// it may hold only letters, digits and underscores.
struct EncodedFile {
    const char* label;
    const char* file;
    const char* name;
    double seconds;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EncodedFile; otherwise failures print the struct's raw bytes.
void PrintTo(const EncodedFile& file, std::ostream* out) { *out << file.file; }

class EncodedClipTest : public ::testing::TestWithParam<EncodedFile> {};

TEST_P(EncodedClipTest, DecodesToItsKnownLength) {
    LogCapture log;
    const EncodedFile& expected = GetParam();
    auto clip = AudioClip::Load(DataFile(expected.file));
    // The streamed message is evaluated only when the check fails, and then there is a line for
    // front() to return.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    EXPECT_EQ(clip->Name(), expected.name);
    ASSERT_FALSE(clip->IsEmpty());
    // The count must be exact. MP3 stores sound in fixed-size blocks, so padding at either end
    // must not be counted: 0.5 s at a rate of 48000 is 24000 frames.
    EXPECT_EQ(clip->Frames(), std::llround(expected.seconds * clip->SampleRate()));
    EXPECT_DOUBLE_EQ(clip->Length(), expected.seconds);
    // The limit lies a little under the tone's 0.125, which leaves room for lossy coding but not
    // for silence.
    EXPECT_GT(MiddlePeak(*clip), 0.1f) << "the tone (made at 1/8 of full scale) is there";
}

TEST_P(EncodedClipTest, DecodesFromMemoryLikeFromFile) {
    const EncodedFile& expected = GetParam();
    const auto bytes = ReadBytes(DataFile(expected.file));
    // Bytes carry no path to take a name from, so the caller supplies one.
    auto fromMemory = AudioClip::FromMemory(bytes, "downloaded");
    auto fromFile = AudioClip::Load(DataFile(expected.file));
    EXPECT_EQ(fromMemory->Name(), "downloaded");
    EXPECT_EQ(fromMemory->Frames(), fromFile->Frames());
    EXPECT_DOUBLE_EQ(fromMemory->Length(), fromFile->Length());
}

// The last argument names each instance by its label, as in
// Formats/EncodedClipTest.DecodesToItsKnownLength/Mp3.
INSTANTIATE_TEST_SUITE_P(Formats, EncodedClipTest,
                         ::testing::Values(EncodedFile{"Mp3", "tone440_half_second.mp3", "tone440_half_second", 0.5},
                                           EncodedFile{"Ogg", "tone660_three_quarter_second.ogg",
                                                       "tone660_three_quarter_second", 0.75}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(AudioClipTest, BadInputGivesAnEmptyClipAndOneLogLine) {
    testsupport::TempDir dir;
    const auto garbage = dir.Path() / "broken.mp3";
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // case loads it.
    std::ofstream(garbage, std::ios::binary) << "this is not a sound file at all, just some words";
    const auto truncated = dir.Path() / "truncated.ogg";
    {
        const auto bytes = ReadBytes(DataFile("tone660_three_quarter_second.ogg"));
        // The enclosing block closes this stream in time for the cases to find the 40 bytes
        // written.
        std::ofstream out(truncated, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), 40);
    }
    const std::vector<std::byte> noBytes;
    const std::vector<std::byte> fewBytes(5, std::byte{'R'});

    struct Case {
        const char* label;
        std::function<std::shared_ptr<const AudioClip>()> make;
        const char* name;
    };
    // Each row holds a function, not a clip, so that the clip is made inside the loop while that
    // row's log capture is active.
    const Case cases[] = {
        {"missing file", [&] { return AudioClip::Load(dir.Path() / "absent.mp3"); }, "absent"},
        {"undecodable file", [&] { return AudioClip::Load(garbage); }, "broken"},
        {"truncated file", [&] { return AudioClip::Load(truncated); }, "truncated"},
        {"empty memory", [&] { return AudioClip::FromMemory(noBytes, "nothing"); }, "nothing"},
        {"a few bytes", [&] { return AudioClip::FromMemory(fewBytes, "few"); }, "few"},
        {"bad layout", [] { return AudioClip::FromPcm("odd", std::vector<float>{0.1f}, 0, 1000); }, "odd"},
        {"missing file, deferred", [&] { return AudioClip::Deferred(dir.Path() / "gone.mp3"); }, "gone"},
        {"undecodable file, deferred", [&] { return AudioClip::Deferred(garbage); }, "broken"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        auto clip = c.make();
        ASSERT_TRUE(clip) << c.label;
        EXPECT_TRUE(clip->IsEmpty()) << c.label;
        EXPECT_EQ(clip->Length(), 0.0) << c.label;
        EXPECT_EQ(clip->Name(), c.name) << c.label;
        // Counted after the three queries above, so a deferred clip has tried its file by now, and
        // asking again must not have logged a second failure.
        EXPECT_EQ(log.Lines().size(), 1u) << c.label;
    }
}

// A deferred clip reads its file at its first use, once: what the file holds then is what it plays.
TEST(AudioClipTest, ADeferredClipIsReadAtItsFirstUseAndOnlyThen) {
    testsupport::TempDir dir;
    const auto file = dir.Path() / "word.ogg";
    std::filesystem::copy_file(DataFile("tone440_half_second.mp3"), file);
    LogCapture log;
    auto clip = AudioClip::Deferred(file);
    // The name must come from the path alone. Had asking for it read the file, the clip would hold
    // the half-second sound and the length below would be 0.5, not 0.75.
    EXPECT_EQ(clip->Name(), "word");
    std::filesystem::copy_file(DataFile("tone660_three_quarter_second.ogg"), file,
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_DOUBLE_EQ(clip->Length(), 0.75);
    EXPECT_EQ(clip->Frames(), std::llround(0.75 * clip->SampleRate()));
    // With the file gone, the remaining checks can pass only on samples the clip kept.
    std::filesystem::remove(file);
    EXPECT_FALSE(clip->IsEmpty());
    EXPECT_GT(MiddlePeak(*clip), 0.1f);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(AudioClipTest, PcmKeepsItsExactLengthAcrossRates) {
    // The one-sample silent placeholder a narration starts with.
    auto placeholder = AudioClip::FromPcm("temp", std::vector<float>{0.0f}, 1, 1000);
    EXPECT_EQ(placeholder->Name(), "temp");
    // The length is input frames over input rate, 1 / 1000 s. A device rate of 44100 would make
    // that 44.1 frames, so a whole frame count could not give it exactly.
    EXPECT_DOUBLE_EQ(placeholder->Length(), 0.001);
    EXPECT_FALSE(placeholder->IsEmpty());

    // A mono ramp at half the device rate: both channels carry it, interpolated between the inputs.
    const int rate = placeholder->SampleRate();
    std::vector<float> ramp{0.0f, 0.5f, 1.0f, 0.5f};
    auto clip = AudioClip::FromPcm("ramp", ramp, 1, rate / 2);
    ASSERT_EQ(clip->Frames(), 8);
    // Even frames are the inputs and odd ones the midpoints: frame 3 lies between 0.5 and 1.0,
    // hence 0.75. Frame 7 has no next input and holds the last one.
    const float expected[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.5f};
    for (int i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(clip->Samples()[static_cast<std::size_t>(i) * 2], expected[i]) << i;
        EXPECT_FLOAT_EQ(clip->Samples()[static_cast<std::size_t>(i) * 2 + 1], expected[i]) << i;
    }

    // Stereo input keeps its channels apart.
    auto stereo = AudioClip::FromPcm("lr", std::vector<float>{0.25f, -0.25f}, 2, rate);
    ASSERT_EQ(stereo->Frames(), 1);
    EXPECT_FLOAT_EQ(stereo->Samples()[0], 0.25f);
    EXPECT_FLOAT_EQ(stereo->Samples()[1], -0.25f);
}

TEST(AudioClipTest, DecodingOpensTheDummyDevice) {
    auto clip = AudioClip::Load(DataFile("tone440_half_second.mp3"));
    EXPECT_TRUE(engine::AudioDevice::Get().IsOpen());
    // Clips take on the device's rate, which is why decoding needs the device open.
    EXPECT_EQ(clip->SampleRate(), engine::AudioDevice::Get().SampleRate());
}

}  // namespace
