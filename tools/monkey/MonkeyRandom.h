#pragma once

#include <cstdint>

// The random-input writer's generator: SplitMix64 with its own mapping to numbers, so a seed gives the
// same script with any compiler and standard library (the standard distributions differ between them).
class MonkeyRandom {
public:
    explicit MonkeyRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    // Uniform in [low, high).
    double Uniform(double low, double high);
    // Uniform in [0, count); 0 when count is 0.
    std::uint64_t Below(std::uint64_t count);
    bool Chance(double probability) { return Uniform(0, 1) < probability; }

private:
    std::uint64_t state_;
};
