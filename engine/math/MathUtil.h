#pragma once

#include <cmath>

namespace engine {

// Small float helpers shared by transforms, cameras and tests.
struct MathUtil {
    static constexpr float kEpsilon = 1e-5f;
    static constexpr float kPixelsPerUnit = 100.0f;  // where screen pixels and world units convert

    static bool Approximately(float a, float b, float tolerance = kEpsilon) { return std::fabs(a - b) <= tolerance; }
    // An angle folded into (-180, 180].
    static float WrapDegrees(float degrees) {
        float r = std::fmod(degrees, 360.0f);
        if (r <= -180.0f) r += 360.0f;
        if (r > 180.0f) r -= 360.0f;
        return r;
    }
};

}  // namespace engine
