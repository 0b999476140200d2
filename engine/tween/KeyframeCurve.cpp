/*
 * Turns keys into a value at a given time by finding the two neighbours and blending them with a
 * cubic Hermite curve. The lookup is a binary search, so the constructor and AddKey both keep
 * keys_ in time order.
 */
#include "KeyframeCurve.h"

#include <algorithm>

namespace engine {

KeyframeCurve::KeyframeCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

KeyframeCurve KeyframeCurve::Linear(double startTime, double startValue, double endTime, double endValue) {
    const double span = endTime - startTime;
    // From 0 at time 2 to 10 at time 4 the slope is 5; equal times give 0 instead of a division by
    // zero.
    const double slope = span != 0.0 ? (endValue - startValue) / span : 0.0;
    return KeyframeCurve({{startTime, startValue, 0.0, slope}, {endTime, endValue, slope, 0.0}});
}

KeyframeCurve KeyframeCurve::EaseInOut(double startTime, double startValue, double endTime, double endValue) {
    return KeyframeCurve({{startTime, startValue, 0.0, 0.0}, {endTime, endValue, 0.0, 0.0}});
}

void KeyframeCurve::AddKey(Key key) {
    // Lands behind keys of the same time, the order the stable sort keeps too.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time, [](double t, const Key& k) { return t < k.time; });
    keys_.insert(at, key);
}

double KeyframeCurve::Evaluate(double time) const {
    if (keys_.empty()) return 0.0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // For a time strictly between the ends, next is neither the first key nor past the last.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](double t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const double span = b.time - a.time;
    if (span <= 0.0) return b.value;
    const double s = (time - a.time) / span;
    const double s2 = s * s;
    const double s3 = s2 * s;
    // Hermite basis; the slopes are per unit of time, so they scale with the span.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outSlope + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * span * b.inSlope;
}

}  // namespace engine
