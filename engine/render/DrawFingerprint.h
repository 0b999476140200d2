#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

// A summary of what one frame would draw: each draw call adds what decides its pixels (the texture and
// its version, the target rectangle or corners, the tint), so two frames with the same fingerprint put
// the same pixels on screen. The renderer compares it with the last presented frame's to skip drawing a
// frame where nothing changed. Positions are noted to 1/256 of a pixel, so rounding noise of a layout
// that settled does not count as a change.
class DrawFingerprint {
public:
    // What kind of call the values that follow belong to.
    enum class Call : std::uint8_t {
        Clear,
        TextureQuad,
        FillRect,
        OutlineRect,
        Triangles,
        MaskBegin,
        MaskShape,
        MaskEnd
    };

    DrawFingerprint(int width, int height) : width_(width), height_(height) {
        Add(width);
        Add(height);
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::uint64_t Value() const { return hash_; }

    template <class T>
    requires std::is_trivially_copyable_v<T>
    void Add(const T& value) { AddBytes(&value, sizeof value); }
    void AddPixels(float value) {
        constexpr double kFar = 1e15;  // beyond any target; keeps the conversion defined
        const double scaled = static_cast<double>(value) * 256.0;
        Add(std::isfinite(scaled) ? static_cast<std::int64_t>(std::llround(std::clamp(scaled, -kFar, kFar)))
                                  : std::int64_t{0});
    }

private:
    void AddBytes(const void* data, std::size_t size) {
        // FNV-1a: cheap, and a frame adds only a few kilobytes.
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001b3ull;
    }

    int width_;
    int height_;
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace engine
