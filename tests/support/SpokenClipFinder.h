#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

namespace uitest {

// Finds where a clip was played in a capture by normalised cross-correlation of their left channels: first
// both brought down to about 4 kHz, to find the likely places quickly, then at the full rate around each. The
// mixer adds a clip's samples unchanged, so where it played alone the whole clip correlates near 1, and where
// other sounds cover parts of it, the 50 ms stretches they leave clear still correlate closely; another word
// or a tune reaches neither, however similar its rhythm.
class SpokenClipFinder {
public:
    struct Match {
        double score = 0;    // the whole clip's correlation, -1..1
        int unchanged = 0;   // its 50 ms stretches that correlate closely (above kClose) there
        double seconds = 0;  // where the clip starts in the capture
    };

    static constexpr int kTargetRate = 4000;

    // `capture` and `clip` are mono at `rate` frames a second. The reduced signals only find the likely
    // places; the score is taken at the full rate around each, where only the clip itself lines up sample
    // for sample (a reduced signal matches other speech of a similar rhythm too well).
    static Match Find(std::span<const float> capture, std::span<const float> clip, int rate) {
        const int step = std::max(1, rate / kTargetRate);
        std::size_t first = 0, last = clip.size();
        Trim(clip, first, last);
        if (first >= last) return {};
        const std::span<const float> loud = clip.subspan(first, last - first);
        const std::vector<float> x = Reduce(capture, step);
        const std::vector<float> c = Reduce(loud, step);
        if (c.empty() || x.size() < c.size()) return {};
        std::vector<double> scores;
        for (std::size_t lag = 0; lag + c.size() <= x.size(); ++lag) scores.push_back(Score(x, c, lag));
        // Peaks only, so the places looked at closely are not all beside one another.
        std::vector<std::pair<double, std::size_t>> places;
        for (std::size_t lag = 0; lag < scores.size(); ++lag) {
            if ((lag == 0 || scores[lag] >= scores[lag - 1]) &&
                (lag + 1 == scores.size() || scores[lag] > scores[lag + 1]))
                places.emplace_back(scores[lag], lag);
        }
        std::sort(places.begin(), places.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        Match best;
        for (std::size_t i = 0; i < places.size() && i < kPlaces; ++i) {
            const std::size_t centre = places[i].second * static_cast<std::size_t>(step);
            const std::size_t from = centre > std::size_t(2 * step) ? centre - std::size_t(2 * step) : 0;
            Match here;
            std::size_t at = from;
            for (std::size_t lag = from; lag <= centre + std::size_t(2 * step) && lag + loud.size() <= capture.size();
                 ++lag) {
                const double score = Score(capture, loud, lag);
                if (score > here.score) {
                    here.score = score;
                    at = lag;
                }
            }
            here.seconds = double(at) / rate;
            here.unchanged = Unchanged(capture, loud, at, rate);
            if (here.unchanged > best.unchanged || (here.unchanged == best.unchanged && here.score > best.score))
                best = here;
        }
        return best;
    }

    // The left channel of interleaved stereo samples.
    static std::vector<float> LeftOf(std::span<const float> stereo) {
        std::vector<float> left(stereo.size() / 2);
        for (std::size_t i = 0; i < left.size(); ++i) left[i] = stereo[2 * i];
        return left;
    }

private:
    static std::vector<float> Reduce(std::span<const float> samples, int step) {
        std::vector<float> reduced(samples.size() / static_cast<std::size_t>(step));
        for (std::size_t i = 0; i < reduced.size(); ++i) {
            float sum = 0;
            for (int j = 0; j < step; ++j)
                sum += samples[i * static_cast<std::size_t>(step) + static_cast<std::size_t>(j)];
            reduced[i] = sum / static_cast<float>(step);
        }
        return reduced;
    }
    static constexpr std::size_t kPlaces = 40;
    static constexpr double kStretchSeconds = 0.05;
    static constexpr double kClose = 0.8;

    // How many of the clip's stretches (those not near silence) line up with the capture at `lag`.
    static int Unchanged(std::span<const float> capture, std::span<const float> clip, std::size_t lag, int rate) {
        const auto length = static_cast<std::size_t>(kStretchSeconds * rate);
        double loudest = 0;
        for (std::size_t from = 0; from + length <= clip.size(); from += length)
            loudest = std::max(loudest, Energy(clip.subspan(from, length)));
        int unchanged = 0;
        for (std::size_t from = 0; from + length <= clip.size(); from += length) {
            if (Energy(clip.subspan(from, length)) < loudest * 0.01) continue;
            if (Score(capture, clip.subspan(from, length), lag + from) > kClose) ++unchanged;
        }
        return unchanged;
    }
    static double Energy(std::span<const float> samples) {
        double sum = 0;
        for (float v : samples) sum += double(v) * v;
        return sum;
    }

    static double Score(std::span<const float> x, std::span<const float> c, std::size_t lag) {
        double sum = 0, xx = 0, cc = 0;
        for (std::size_t i = 0; i < c.size(); ++i) {
            sum += double(x[lag + i]) * c[i];
            xx += double(x[lag + i]) * x[lag + i];
            cc += double(c[i]) * c[i];
        }
        return xx <= 1e-12 || cc <= 1e-12 ? 0 : sum / std::sqrt(xx * cc);
    }
    // Leading and trailing quiet carry no shape and would only blur the match: [first, last) is the rest.
    static void Trim(std::span<const float> samples, std::size_t& first, std::size_t& last) {
        float peak = 0;
        for (float v : samples) peak = std::max(peak, std::abs(v));
        const float quiet = peak * 0.02f;
        first = 0;
        last = samples.size();
        while (first < last && std::abs(samples[first]) <= quiet) ++first;
        while (last > first && std::abs(samples[last - 1]) <= quiet) --last;
    }
};

}  // namespace uitest
