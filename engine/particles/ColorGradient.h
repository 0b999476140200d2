#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// Colour keys over 0..1, interpolated linearly (alpha with the colour); the end keys hold beyond them.
// No key reads white, one key reads that colour everywhere.
class ColorGradient {
public:
    struct Key {
        float time = 0.0f;
        Color color;
    };

    ColorGradient() = default;
    ColorGradient(std::initializer_list<Key> keys);
    // From `start` at 0 to `end` at 1.
    static ColorGradient Between(const Color& start, const Color& end);

    Color Evaluate(float t) const;
    bool Empty() const { return keys_.empty(); }
    const std::vector<Key>& Keys() const { return keys_; }
    void AddKey(float time, const Color& color);

private:
    std::vector<Key> keys_;  // sorted by time
};

}  // namespace engine
