/*
 * Keeps the keys sorted as they are added, so that Evaluate can find the neighbours of a time by
 * binary search.
 */
#include "ColorGradient.h"

#include <algorithm>

namespace engine {

ColorGradient::ColorGradient(std::initializer_list<Key> keys) {
    for (const auto& key : keys) AddKey(key.time, key.color);
}

ColorGradient ColorGradient::Between(const Color& start, const Color& end) { return {{0.0f, start}, {1.0f, end}}; }

void ColorGradient::AddKey(float time, const Color& color) {
    // A key goes after those with the same time, so equal times keep their order of adding and
    // form a hard step.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
    keys_.insert(at, Key{time, color});
}

Color ColorGradient::Evaluate(float t) const {
    if (keys_.empty()) return Color::White();
    if (t <= keys_.front().time) return keys_.front().color;
    if (t >= keys_.back().time) return keys_.back().color;
    auto after = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Key& k) { return v < k.time; });
    const Key& b = *after;
    const Key& a = *(after - 1);
    const float span = b.time - a.time;
    // Keys at 0.2 and 0.6 read at 0.3 blend a quarter of the way from a to b.
    return span <= 0.0f ? b.color : Color::Lerp(a.color, b.color, (t - a.time) / span);
}

}  // namespace engine
