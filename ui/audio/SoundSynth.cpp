/*
 * Computes sine notes sample by sample into a mono clip. Melody does the work for any note list;
 * Tap first asks InstrumentSounds and uses Melody only when that gives no clip.
 */
#include "ui/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "ui/audio/InstrumentSounds.h"

namespace {

constexpr double kEdgeSeconds = 0.02;  // keeps note edges from clicking

constexpr SoundSynth::Note kTap[] = {{1318.5, 1}, {1760.0, 1}};
constexpr double kTapSecondsPerBeat = 0.03;
constexpr float kTapAmplitude = 0.35f;

}  // namespace

std::shared_ptr<const engine::AudioClip> SoundSynth::Melody(std::string name, std::span<const Note> notes,
                                                            double secondsPerBeat, float amplitude) {
    std::vector<float> samples;
    // 0.02 s at 22050 Hz is 441 samples; the minimum of 1 keeps the divisions below valid.
    const int edge = std::max(1, static_cast<int>(kEdgeSeconds * kSampleRate));
    for (const Note& note : notes) {
        // Fractions of a sample are dropped: a 0.03 s tap note is 661.5 samples and becomes 661.
        const int count = static_cast<int>(note.beats * secondsPerBeat * kSampleRate);
        for (int n = 0; n < count; ++n) {
            if (note.frequency <= 0) {
                samples.push_back(0.0f);
                continue;
            }
            // Rises from 0, holds at 1 and falls again. A note under 882 samples never reaches
            // full level: 661 samples peak near 0.75.
            const double envelope = std::min({1.0, double(n) / edge, double(count - n) / edge});
            const double phase = 2.0 * std::numbers::pi * note.frequency * n / kSampleRate;
            samples.push_back(static_cast<float>(amplitude * envelope * std::sin(phase)));
        }
    }
    return engine::AudioClip::FromPcm(std::move(name), samples, 1, kSampleRate);
}

std::shared_ptr<const engine::AudioClip> SoundSynth::Tap(std::string name) {
    if (auto clip = InstrumentSounds::Tap(name)) return clip;
    return Melody(std::move(name), kTap, kTapSecondsPerBeat, kTapAmplitude);
}
