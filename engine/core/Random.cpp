/*
 * Keeps one seed and one generator built from it on first use, and draws its values from that
 * generator.
 */
#include "Random.h"

#include <algorithm>

namespace engine {

std::uint32_t& Random::SeedValue() {
    static std::uint32_t seed = std::random_device{}();
    return seed;
}

std::mt19937& Random::Generator() {
    static std::mt19937 generator{SeedValue()};
    return generator;
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without drawing, so the sequence does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(1, 4) gives 1, 2 or 3.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float low = std::min(minInclusive, maxInclusive);
    const float high = std::max(minInclusive, maxInclusive);
    // A closed range: draw over [0, 1] inclusive, then scale.
    const float t = static_cast<float>(Generator()() - std::mt19937::min()) /
                    static_cast<float>(std::mt19937::max() - std::mt19937::min());
    // Rounding could push the result just past a bound, so it is clamped.
    return std::clamp(low + (high - low) * t, low, high);
}

float Random::Value() { return Range(0.0f, 1.0f); }

void Random::InitState(std::uint32_t seed) {
    SeedValue() = seed;
    Generator().seed(seed);
}

std::uint32_t Random::Seed() { return SeedValue(); }

}  // namespace engine
