/*
 * Writes small WAV files into a temporary folder and reads them back through the microphone class.
 * The tests cover conversion to one sample rate and one channel, replay from the start at each
 * Open, and errors for files that cannot be read.
 */
#include "engine/speech/WavMicrophone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "TempDir.h"

namespace engine {
namespace {

// Writes a 44-byte header and then 16-bit PCM samples. The RIFF size leaves out its own first 8
// bytes, hence 36 + data: 1000 mono frames give 2000 data bytes, a RIFF size of 2036 and a file of
// 2044 bytes.
void WriteWav(const std::filesystem::path& file, int rate, int channels, int frames) {
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t bytes = static_cast<std::uint32_t>(frames * channels * 2);
    out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(std::uint16_t(channels));
    u32(std::uint32_t(rate)), u32(std::uint32_t(rate * channels * 2)), u16(std::uint16_t(channels * 2)), u16(16);
    out.write("data", 4), u32(bytes);
    // All channels get the same sample, so mixing them down to mono leaves the tone as it was.
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) u16(std::uint16_t(std::int16_t(8000 * std::sin(i * 0.05))));
}

TEST(WavMicrophoneTest, ConvertsAnyRateToSixteenKilohertzMono) {
    testsupport::TempDir dir;
    struct Case {
        int rate, channels;
    };
    for (const Case c : {Case{16000, 1}, Case{44100, 2}, Case{32000, 1}, Case{8000, 2}}) {
        const auto file = dir.Path() / ("tone" + std::to_string(c.rate) + ".wav");
        WriteWav(file, c.rate, c.channels, c.rate / 2);  // half a second
        std::string error;
        const auto samples = WavMicrophone::Load(file, error);
        EXPECT_TRUE(error.empty()) << error;
        // Half a second at 16 kHz is 8000 samples whatever the source rate; 44100 Hz, for one,
        // starts from 22050 frames. The 1% of slack allows for rounding at the ends while
        // resampling.
        EXPECT_NEAR(double(samples.size()), 8000.0, 80.0) << c.rate << " Hz, " << c.channels << " channels";
    }
}

TEST(WavMicrophoneTest, PlaysFromTheStartAtEveryOpenAndThenEnds) {
    testsupport::TempDir dir;
    const auto file = dir.Path() / "short.wav";
    WriteWav(file, 16000, 1, 1000);
    WavMicrophone microphone(file, 0);
    std::int16_t buffer[4000];
    for (int run = 0; run < 2; ++run) {
        std::string error;
        ASSERT_TRUE(microphone.Open(error)) << error;
        // The buffer is larger than the clip, so the first read comes back short with 1000 samples
        // and only the next one reports the end. Close is not called between the runs: Open alone
        // must rewind.
        EXPECT_EQ(microphone.Read(buffer, 4000), 1000);
        EXPECT_EQ(microphone.Read(buffer, 4000), MicrophoneSource::kEndOfStream);
    }
}

TEST(WavMicrophoneTest, ABrokenFileIsAnErrorNotACrash) {
    testsupport::TempDir dir;
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // file is opened for reading.
    std::ofstream(dir.Path() / "broken.wav") << "RIFF, but nothing more";
    for (const auto& file : {dir.Path() / "broken.wav", dir.Path() / "missing.wav"}) {
        WavMicrophone microphone(file);
        std::string error;
        EXPECT_FALSE(microphone.Open(error));
        EXPECT_NE(error.find(file.filename().string()), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace engine
