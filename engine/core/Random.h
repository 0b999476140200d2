#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The engine's one shared generator, seeded from the system at start-up; tests seed it to replay a run.
// Main thread only.
class Random {
public:
    // An int in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive]; the bounds may come in either order.
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float Value();
    static void InitState(std::uint32_t seed);
    // The seed the shared generator last started from; a part that must draw the same whatever the rest of the
    // run drew first seeds a generator of its own from it.
    static std::uint32_t Seed();

private:
    static std::mt19937& Generator();
    static std::uint32_t& SeedValue();
};

}  // namespace engine
