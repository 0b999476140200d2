/*
 * Pins down how many sample frames the mixing service produces and who receives them. Each test
 * steps a world, then compares the service's running total with what a memory sink collected. The
 * total follows the world's unscaled time from its very start, while a sink counts only from the
 * moment it joins, so the two agree only when the sink was there from the first frame. The last
 * test watches the real device's queue instead.
 */
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "WorldTest.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace {

using engine::AudioClip;
using engine::AudioSystem;

class AudioSystemTest : public testsupport::WorldTest {};

TEST_F(AudioSystemTest, MixesExactlyEachFramesUnscaledTime) {
    auto sink = audiotest::Capture(world);
    auto& audio = world.Service<AudioSystem>();
    const long long perFrame = audio.SampleRate() / 60;
    Step(3);
    EXPECT_EQ(audio.MixedFrames(), 3 * perFrame);
    // Sound follows unscaled time: a paused or slowed game still plays its music at speed.
    for (double scale : {0.0, 0.5, 2.0}) {
        world.GetClock().SetTimeScale(scale);
        Step(2);
    }
    // 3 steps at normal speed plus 2 at each of the three scales make 9 frames, whatever the scale
    // was.
    EXPECT_EQ(audio.MixedFrames(), 9 * perFrame);
    EXPECT_EQ(sink->Frames(), 9 * perFrame);
}

TEST_F(AudioSystemTest, StartsCountingAtTheTimeItWasMade) {
    Step(10);
    auto sink = audiotest::Capture(world);
    auto& audio = world.Service<AudioSystem>();
    const long long perFrame = audio.SampleRate() / 60;
    // The service is first asked for after ten steps, so its total already stands at ten frames
    // although nothing was mixed for them.
    EXPECT_EQ(audio.MixedFrames(), 10 * perFrame);
    Step(1);
    EXPECT_EQ(sink->Frames(), perFrame) << "no catching up on time before the service existed";
}

// Real time in uneven steps, as a desktop delivers frames.
class JitteryTime : public engine::RealTimeSource {
public:
    double Now() override { return now_; }
    void SleepUntil(double seconds) override {
        // Wake-ups overshoot by a repeating cycle of five delays, so the run is uneven yet the
        // same every time.
        static constexpr double kLate[] = {0.0031, 0.0, 0.0117, 0.0004, 0.0213};
        now_ = std::max(now_, seconds) + kLate[step_++ % 5];
    }

private:
    double now_ = 100.0;
    int step_ = 0;
};

TEST(AudioSystemRealtimeTest, UnevenFramesNeitherLoseNorGainSamples) {
    JitteryTime real;
    engine::World world(engine::Clock::Mode::Realtime, real);
    auto sink = audiotest::Capture(world);
    auto& audio = world.Service<AudioSystem>();
    world.StepFrames(157);
    const double seconds = world.GetClock().UnscaledTime();
    // The whole elapsed time is rounded once; rounding each uneven frame by itself would let small
    // errors add up over 157 steps.
    EXPECT_EQ(sink->Frames(), std::llround(seconds * audio.SampleRate()));
    EXPECT_EQ(audio.MixedFrames(), sink->Frames());
}

TEST_F(AudioSystemTest, SinksComeAndGo) {
    auto& audio = world.Service<AudioSystem>();
    audio.SetDeviceOutput(false);
    auto first = std::make_shared<engine::MemorySink>();
    auto second = std::make_shared<engine::MemorySink>();
    audio.AddSink(first);
    audio.AddSink(first);  // once is enough
    Step(1);
    audio.AddSink(second);
    Step(1);
    audio.RemoveSink(first);
    Step(1);
    const long long perFrame = audio.SampleRate() / 60;
    // The first sink hears steps 1 and 2, the second steps 2 and 3. Had the repeated add counted,
    // the first would hold 4 frames' worth.
    EXPECT_EQ(first->Frames(), 2 * perFrame);
    EXPECT_EQ(second->Frames(), 2 * perFrame);
}

TEST_F(AudioSystemTest, DeviceQueueStaysBoundedWhenSimulationRunsAhead) {
    auto& audio = world.Service<AudioSystem>();
    auto& device = engine::AudioDevice::Get();
    ASSERT_TRUE(device.IsOpen());
    auto* source = engine::GameObject::Create("music")->AddComponent<engine::AudioSource>();
    source->SetClip(AudioClip::Tone("music", 440.0, 10.0));
    source->Play();
    // Ten simulated seconds take microseconds; the device plays in real time and cannot keep up.
    Step(600);
    const auto limit = static_cast<std::size_t>(audio.SampleRate() * engine::AudioDevice::kMaxQueuedSeconds);
    EXPECT_GT(device.QueuedFrames(), 0u);
    EXPECT_LE(device.QueuedFrames(), limit);
}

}  // namespace
