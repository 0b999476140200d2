/*
 * A 64-bit counter moves by a fixed step and is mixed into each output; both range helpers draw
 * one number per call, except Below(0), which leaves the state as it was.
 */
#include "MonkeyRandom.h"

std::uint64_t MonkeyRandom::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double MonkeyRandom::Uniform(double low, double high) {
    // The top 53 bits make a double in [0, 1) exactly.
    const double unit = static_cast<double>(Next() >> 11) * 0x1.0p-53;
    return low + (high - low) * unit;
}

std::uint64_t MonkeyRandom::Below(std::uint64_t count) { return count == 0 ? 0 : Next() % count; }
