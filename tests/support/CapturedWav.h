#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace uitest {

// A 16-bit stereo WAV written by the capture sink, read back to measure the real signal.
class CapturedWav {
public:
    explicit CapturedWav(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    int SampleRate() const { return bytes_.size() < 44 ? 0 : static_cast<int>(Number(24, 4)); }
    long long Frames() const { return bytes_.size() < 44 ? 0 : static_cast<long long>((bytes_.size() - 44) / 4); }

    // The largest absolute left-channel sample between the two times, as a fraction of full scale.
    double Peak(double fromSeconds, double toSeconds) const {
        const long long from = std::max(0LL, static_cast<long long>(fromSeconds * SampleRate()));
        const long long to = std::min(Frames(), static_cast<long long>(toSeconds * SampleRate()));
        int peak = 0;
        for (long long frame = from; frame < to; ++frame) peak = std::max(peak, std::abs(int(Sample(frame))));
        return peak / 32768.0;
    }

    // The frequency between `lowHz` and `highHz` (in steps of `stepHz`) that carries the most of the
    // left channel between the two times.
    double DominantFrequency(double fromSeconds, double toSeconds, double lowHz, double highHz,
                             double stepHz = 1.0) const {
        const long long from = std::max(0LL, static_cast<long long>(fromSeconds * SampleRate()));
        const long long to = std::min(Frames(), static_cast<long long>(toSeconds * SampleRate()));
        double best = 0;
        double bestPower = -1;
        for (double hz = lowHz; hz <= highHz; hz += stepHz) {
            const double step = 2 * 3.14159265358979323846 * hz / SampleRate();
            double re = 0;
            double im = 0;
            for (long long frame = from; frame < to; ++frame) {
                const double v = Sample(frame);
                re += v * std::cos(step * double(frame));
                im += v * std::sin(step * double(frame));
            }
            if (re * re + im * im > bestPower) {
                bestPower = re * re + im * im;
                best = hz;
            }
        }
        return best;
    }

    // The left channel as fractions of full scale.
    std::vector<float> Left() const {
        std::vector<float> left(static_cast<std::size_t>(Frames()));
        for (long long frame = 0; frame < Frames(); ++frame)
            left[static_cast<std::size_t>(frame)] = static_cast<float>(Sample(frame) / 32768.0);
        return left;
    }

private:
    std::uint32_t Number(std::size_t at, int size) const {
        std::uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes_[at + static_cast<std::size_t>(i)];
        return value;
    }
    std::int16_t Sample(long long frame) const {
        return static_cast<std::int16_t>(Number(44 + static_cast<std::size_t>(frame) * 4, 2));
    }

    std::vector<unsigned char> bytes_;
};

}  // namespace uitest
