#pragma once

#include <algorithm>
#include <cmath>

#include "ValueTween.h"

namespace engine {

// A move to `end` in `jumps` hops: along the way the value rises by up to `power` times `up` in parabolic
// arcs that touch down between hops and at the end.
template <class T>
class JumpTween final : public ValueTween<T> {
public:
    using Base = ValueTween<T>;

    JumpTween(typename Base::Getter getter, typename Base::Setter setter, T end, T up, double power, int jumps,
              double duration)
        : Base(std::move(getter), std::move(setter), end, duration),
          up_(up),
          power_(power),
          jumps_(std::max(jumps, 1)) {}

    // Height factor 0..1 of the arcs at time factor f.
    static double Arc(double f, int jumps) {
        const double s = std::clamp(f, 0.0, 1.0) * jumps;
        const double u = s - std::floor(s);
        return 4.0 * u * (1.0 - u);
    }

protected:
    T ValueAt(double factor, double steps) const override {
        const T along = Base::ValueAt(factor, steps);
        return Base::Math::AddScaled(along, up_, power_ * Arc(factor, jumps_));
    }

private:
    T up_;
    double power_;
    int jumps_;
};

}  // namespace engine
