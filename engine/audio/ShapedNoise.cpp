/*
 * Makes a mono burst of filtered noise whose pitch band glides from one frequency to another while
 * its loudness swells and dies away. Each sample passes from the random source through the filter
 * to the envelope, and the finished buffer is scaled to the asked peak. A shape that fails the
 * checks gives an empty clip, not null.
 */
#include "ShapedNoise.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "AudioDevice.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr double kMaxSeconds = 10.0;
// Above zero, so the ratio to / from can be formed.
constexpr double kLowestHz = 20.0;
}  // namespace

std::shared_ptr<const AudioClip> ShapedNoise::Make(std::string name, const Shape& shape) {
    const bool valid = std::isfinite(shape.seconds) && shape.seconds > 0 && shape.seconds <= kMaxSeconds &&
                       std::isfinite(shape.fromHz) && std::isfinite(shape.toHz) && std::isfinite(shape.q) &&
                       shape.q > 0 && std::isfinite(shape.attack) && std::isfinite(shape.decay) && shape.decay > 0 &&
                       std::isfinite(shape.wobbleHz);
    if (!valid) {
        Log::Error("audio: noise '" + name + "' has a shape that cannot be made");
        return AudioClip::Empty(std::move(name));
    }
    AudioDevice& device = AudioDevice::Get();
    device.Open();
    const int rate = device.SampleRate();
    // The filter below stays stable up to about a sixth of the rate.
    const double nyquistGuard = rate / 6.0;
    const double from = std::clamp(shape.fromHz, kLowestHz, nyquistGuard);
    const double to = std::clamp(shape.toHz, kLowestHz, nyquistGuard);
    const double attack = std::clamp(shape.attack, 0.005, 1.0);
    const auto frames = static_cast<std::size_t>(std::max(1LL, std::llround(shape.seconds * rate)));

    // The seed fixes the random sequence, so a shape can be made again alike.
    std::mt19937 random(shape.seed);
    std::uniform_real_distribution<float> white(-1.0f, 1.0f);
    // A state-variable filter, retuned every sample as the band glides.
    double low = 0, band = 0;
    std::vector<float> mono(frames);
    float loudest = 0.0f;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(frames);
        // Glides by equal ratios: from 200 to 800 Hz it passes 400 halfway.
        double centre = from * std::pow(to / from, t);
        if (shape.wobbleHz > 0)
            centre *= 1.0 + 0.25 * std::sin(2.0 * std::numbers::pi * shape.wobbleHz * static_cast<double>(i) / rate);
        // The wobble can lift the centre by a quarter, so it is limited again; at the limit f is
        // 1.
        const double f = 2.0 * std::sin(std::numbers::pi * std::min(centre, nyquistGuard) / rate);
        // The order matters: high uses the last sample's low and band, then each feeds the next. A
        // larger q damps the band less.
        const double high = white(random) - low - band / shape.q;
        band += f * high;
        low += f * band;
        // The swell rises and falls as halves of a raised cosine: no edge to click on.
        double envelope;
        if (t < attack) {
            envelope = std::pow(std::sin(std::numbers::pi / 2.0 * t / attack), 2.0);
        } else {
            // Both halves meet at 1 where t equals attack; the test keeps the divisor from being
            // 0.
            const double fall = attack < 1.0 ? (t - attack) / (1.0 - attack) : 1.0;
            envelope = std::pow(std::cos(std::numbers::pi / 2.0 * fall), 2.0 * shape.decay);
        }
        mono[i] = static_cast<float>(band * envelope);
        loudest = std::max(loudest, std::fabs(mono[i]));
    }
    // A burst of one frame has envelope 0, so a silent buffer must not be divided by.
    const float gain = loudest > 0 ? shape.peak / loudest : 0.0f;
    for (float& sample : mono) sample *= gain;
    return AudioClip::FromPcm(std::move(name), mono, 1, rate);
}

}  // namespace engine
