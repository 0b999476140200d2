#pragma once

#include <vector>

namespace engine {

// A curve through keys with in and out slopes (cubic Hermite between neighbours), as scene data gives
// custom tween curves. Before the first key and after the last the curve holds the end values; with no
// key it reads 0.
class KeyframeCurve {
public:
    struct Key {
        double time = 0.0;
        double value = 0.0;
        double inSlope = 0.0;
        double outSlope = 0.0;
    };

    KeyframeCurve() = default;
    explicit KeyframeCurve(std::vector<Key> keys);

    static KeyframeCurve Linear(double startTime = 0.0, double startValue = 0.0, double endTime = 1.0,
                                double endValue = 1.0);
    static KeyframeCurve EaseInOut(double startTime = 0.0, double startValue = 0.0, double endTime = 1.0,
                                   double endValue = 1.0);

    double Evaluate(double time) const;
    void AddKey(Key key);
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;  // sorted by time
};

}  // namespace engine
