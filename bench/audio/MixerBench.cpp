// 32 voices mixed for one second of 48 kHz stereo. Goal: under 10 ms on one core.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"

namespace {

constexpr int kVoices = 32;

// `blockFrames` per render, as frames of the game deliver it (800 at 60 fps) or all at once; with
// `gliding`, every voice's volume changes each block, as a running fade does.
void MixOneSecond(benchmark::State& state, int blockFrames, bool gliding) {
    engine::AudioDevice::Get().SetDriver("dummy");
    const int rate = engine::AudioDevice::Get().Open() ? engine::AudioDevice::Get().SampleRate() : 48000;
    engine::Mixer mixer(rate);
    std::vector<std::shared_ptr<const engine::AudioClip>> clips;
    std::vector<engine::Mixer::VoiceId> voices;
    for (int i = 0; i < kVoices; ++i) {
        // Clips shorter than the second, so looping wraps are part of the cost.
        clips.push_back(engine::AudioClip::Tone("voice", 220.0 + 20.0 * i, 0.3 + 0.05 * i, 0.03f));
        voices.push_back(mixer.Play(clips.back(), 1.0f, true));
    }
    std::vector<float> block(static_cast<std::size_t>(blockFrames) * 2);
    float volume = 1.0f;
    for (auto _ : state) {
        for (int done = 0; done < rate; done += blockFrames) {
            if (gliding) {
                volume = volume > 0.5f ? volume - 0.01f : 1.0f;
                for (auto voice : voices) mixer.SetVolume(voice, volume);
            }
            mixer.Render(block);
            benchmark::DoNotOptimize(block.data());
        }
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::to_string(kVoices) + " voices, 1 s at " + std::to_string(rate) + " Hz");
}

void BM_MixerSecondInFrameBlocks(benchmark::State& state) { MixOneSecond(state, 800, false); }
void BM_MixerSecondInOneBlock(benchmark::State& state) { MixOneSecond(state, 48000, false); }
void BM_MixerSecondWhileFading(benchmark::State& state) { MixOneSecond(state, 800, true); }

BENCHMARK(BM_MixerSecondInFrameBlocks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MixerSecondInOneBlock)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MixerSecondWhileFading)->Unit(benchmark::kMillisecond);

}  // namespace
