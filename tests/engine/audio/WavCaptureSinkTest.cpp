/*
 * Records engine audio to a WAV file and reads the bytes back to check header, timing and sample
 * values. One test drives the whole audio system through the world: each step mixes a sixtieth of
 * a second, and the capture receives what was mixed. Others feed float blocks straight to a sink
 * and look at its sizes after a flush, a close or a reset. The last one makes the capture fail and
 * checks that mixing carries on.
 */
#include "engine/audio/WavCaptureSink.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "AudioTestSupport.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "WorldTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace {

using engine::AudioClip;
using engine::WavCaptureSink;

// Holds the whole file in memory, read once on construction, so a later write to the file needs a
// new WavFile. The accessors check no bounds; assert the size before reading.
struct WavFile {
    std::vector<unsigned char> bytes;

    explicit WavFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string Text(std::size_t at, std::size_t count) const {
        return std::string(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + count));
    }
    // WAV numbers are little-endian, so the loop starts at the highest byte and shifts it up:
    // bytes 0x90 0x01 give 0x0190, which is 400.
    std::uint32_t Number(std::size_t at, int size) const {
        std::uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
        return value;
    }
    // A stereo frame is two 16-bit samples, 4 bytes, behind the 44-byte header. Frame 1, channel 1
    // is at 44 + 4 + 2 = 50. The cast restores the sign that Number drops.
    std::int16_t Sample(long long frame, int channel) const {
        return static_cast<std::int16_t>(
            Number(44 + static_cast<std::size_t>(frame) * 4 + static_cast<std::size_t>(channel) * 2, 2));
    }
};

class WavCaptureSinkTest : public testsupport::WorldTest {
protected:
    testsupport::TempDir dir;
    // Initialised from dir, so it must stay declared after it.
    std::filesystem::path file = dir.Path() / "capture.wav";
};

TEST_F(WavCaptureSinkTest, CapturedRunHoldsTheToneAtItsSample) {
    auto& audio = world.Service<engine::AudioSystem>();
    audio.SetDeviceOutput(false);
    const int rate = audio.SampleRate();
    // Sample frames mixed per world step: 800 at a rate of 48000.
    const long long perFrame = rate / 60;
    ASSERT_TRUE(audio.StartCapture(file));
    auto* source = engine::GameObject::Create("speaker")->AddComponent<engine::AudioSource>();
    source->SetClip(AudioClip::Tone("a440", 440.0, 1.0));
    // Five silent steps first, so the test can tell at which sample the tone begins.
    Step(5);
    source->Play();
    Step(15);
    audio.StopCapture();

    WavFile wav(file);
    const std::uint32_t dataBytes = 20 * static_cast<std::uint32_t>(perFrame) * 4;
    ASSERT_EQ(wav.bytes.size(), 44u + dataBytes);
    EXPECT_EQ(wav.Text(0, 4), "RIFF");
    // The RIFF size leaves out its own 8-byte chunk header: 44 - 8 = 36, plus the data.
    EXPECT_EQ(wav.Number(4, 4), 36u + dataBytes);
    EXPECT_EQ(wav.Text(8, 8), "WAVEfmt ");
    EXPECT_EQ(wav.Number(20, 2), 1u) << "integer PCM";
    EXPECT_EQ(wav.Number(22, 2), 2u) << "stereo";
    EXPECT_EQ(wav.Number(24, 4), static_cast<std::uint32_t>(rate));
    EXPECT_EQ(wav.Number(28, 4), static_cast<std::uint32_t>(rate) * 4);
    EXPECT_EQ(wav.Number(32, 2), 4u);
    EXPECT_EQ(wav.Number(34, 2), 16u);
    EXPECT_EQ(wav.Text(36, 4), "data");
    EXPECT_EQ(wav.Number(40, 4), dataBytes);

    const long long start = 5 * perFrame;
    for (long long frame = 0; frame < 20 * perFrame; ++frame) {
        const float expected = frame < start ? 0.0f : audiotest::ToneSample(440.0, frame - start, rate);
        // Full scale is 32767 here; the tolerance of 1 allows for a different rounding in the
        // sink.
        const auto quantised = static_cast<std::int16_t>(std::lround(expected * 32767.0f));
        ASSERT_NEAR(wav.Sample(frame, 0), quantised, 1) << frame;
        ASSERT_NEAR(wav.Sample(frame, 1), quantised, 1) << frame;
    }

    // What was captured reads back as a clip of the run's length.
    auto clip = AudioClip::Load(file);
    EXPECT_EQ(clip->Name(), "capture");
    EXPECT_DOUBLE_EQ(clip->Length(), 20.0 / 60.0);
}

TEST_F(WavCaptureSinkTest, FlushLeavesAReadableFileWhileCapturing) {
    auto sink = WavCaptureSink::Create(file, 48000);
    ASSERT_TRUE(sink);
    const std::vector<float> block(2 * 100, 0.25f);
    sink->Write(block);
    sink->Flush();
    // 100 stereo frames of 4 bytes each. The sizes in the header must be right already, though the
    // sink is still open.
    EXPECT_EQ(WavFile(file).Number(40, 4), 400u);
    sink->Write(block);
    EXPECT_EQ(sink->FramesWritten(), 200);
    sink.reset();  // closing brings the sizes up to date
    WavFile wav(file);
    EXPECT_EQ(wav.Number(40, 4), 800u);
    EXPECT_EQ(wav.bytes.size(), 844u);
}

TEST_F(WavCaptureSinkTest, LoudSamplesClipInsteadOfWrapping) {
    auto sink = WavCaptureSink::Create(file, 48000);
    const std::vector<float> loud{1.5f, -3.0f, 1.0f, -1.0f};
    sink->Write(loud);
    sink->Close();
    WavFile wav(file);
    EXPECT_EQ(wav.Sample(0, 0), 32767);
    // Clipped to -1.0 before scaling by 32767, so the lowest value is -32767 and not -32768.
    EXPECT_EQ(wav.Sample(0, 1), -32767);
    EXPECT_EQ(wav.Sample(1, 0), 32767);
    EXPECT_EQ(wav.Sample(1, 1), -32767);
}

TEST_F(WavCaptureSinkTest, UnwritablePathIsLoggedAndNothingCaptured) {
    testsupport::LogCapture log;
    auto& audio = world.Service<engine::AudioSystem>();
    EXPECT_FALSE(audio.StartCapture(dir.Path() / "no" / "such" / "folder" / "capture.wav"));
    EXPECT_EQ(log.Lines().size(), 1u);
    Step(2);  // mixing goes on without the capture
    EXPECT_EQ(audio.MixedFrames(), 2 * audio.SampleRate() / 60);
}

}  // namespace
