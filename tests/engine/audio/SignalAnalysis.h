#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <span>
#include <vector>

namespace audiotest {

// The left channel of a WAV file the capture sink wrote (16-bit stereo behind a 44-byte header), as
// fractions of full scale.
inline std::vector<float> CapturedLeft(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> left;
    for (std::size_t at = 44; at + 4 <= bytes.size(); at += 4) {
        const auto sample = static_cast<std::int16_t>(bytes[at] | bytes[at + 1] << 8);
        left.push_back(static_cast<float>(sample) / 32768.0f);
    }
    return left;
}

// The largest jump between two neighbouring samples: a click is a jump far above what the sound itself makes.
inline float LargestStep(std::span<const float> samples) {
    float largest = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i)
        largest = std::max(largest, std::fabs(samples[i] - samples[i - 1]));
    return largest;
}

// Magnitudes of the spectrum of the first `size` samples (a power of two) under a Hann window.
inline std::vector<double> Spectrum(std::span<const float> samples, std::size_t size) {
    std::vector<std::complex<double>> data(size);
    for (std::size_t i = 0; i < size && i < samples.size(); ++i) {
        const double window =
            0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(size));
        data[i] = samples[i] * window;
    }
    for (std::size_t i = 1, j = 0; i < size; ++i) {
        std::size_t bit = size >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(data[i], data[j]);
    }
    for (std::size_t length = 2; length <= size; length <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(length));
        for (std::size_t start = 0; start < size; start += length) {
            std::complex<double> w = 1.0;
            for (std::size_t k = 0; k < length / 2; ++k) {
                const auto even = data[start + k], odd = data[start + k + length / 2] * w;
                data[start + k] = even + odd;
                data[start + k + length / 2] = even - odd;
                w *= turn;
            }
        }
    }
    std::vector<double> magnitudes(size / 2);
    for (std::size_t i = 0; i < magnitudes.size(); ++i) magnitudes[i] = std::abs(data[i]);
    return magnitudes;
}

// The fundamental in Hz between the bounds: the harmonic product spectrum (each bin times the bins at twice
// and three times its frequency) picks the note rather than its loudest overtone, and a parabola through
// the top bin and its neighbours places it between bins.
inline double Fundamental(std::span<const float> samples, int rate, double lowestHz = 50, double highestHz = 2000) {
    std::size_t size = 1;
    while (size * 2 <= samples.size() && size < (1u << 16)) size *= 2;
    const auto spectrum = Spectrum(samples, size);
    const double binHz = static_cast<double>(rate) / static_cast<double>(size);
    const auto first = static_cast<std::size_t>(lowestHz / binHz), last = static_cast<std::size_t>(highestHz / binHz);
    std::size_t best = first;
    double bestProduct = -1;
    for (std::size_t bin = first; bin <= last && bin * 3 < spectrum.size(); ++bin) {
        const double product = spectrum[bin] * spectrum[bin * 2] * spectrum[bin * 3];
        if (product > bestProduct) {
            bestProduct = product;
            best = bin;
        }
    }
    // The product's top may sit a bin off the fundamental's own peak; refine on the spectrum itself.
    for (std::size_t bin : {best - 1, best + 1})
        if (spectrum[bin] > spectrum[best]) best = bin;
    const double a = spectrum[best - 1], b = spectrum[best], c = spectrum[best + 1];
    const double offset = (a - 2 * b + c) != 0 ? 0.5 * (a - c) / (a - 2 * b + c) : 0.0;
    return (static_cast<double>(best) + offset) * binHz;
}

// How noise-like a spectrum is: its geometric mean over its arithmetic mean, near 0 for a few clean
// partials and well above for a drum's or a whoosh's spread of energy.
inline double Flatness(std::span<const float> samples, std::size_t size, int rate, double lowestHz, double highestHz) {
    const auto spectrum = Spectrum(samples, size);
    const double binHz = static_cast<double>(rate) / static_cast<double>(size);
    double logSum = 0, sum = 0;
    int count = 0;
    for (auto bin = static_cast<std::size_t>(lowestHz / binHz); bin < spectrum.size() && bin * binHz < highestHz;
         ++bin) {
        logSum += std::log(spectrum[bin] + 1e-12);
        sum += spectrum[bin];
        ++count;
    }
    return count ? std::exp(logSum / count) / (sum / count) : 0.0;
}

}  // namespace audiotest
