#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ValueTween.h"

namespace engine {

// A knock away from the start value that swings back and settles on it: `vibrato` swings, each one
// smaller, the first reaching the full `punch`; the swings past the start (against the punch) are scaled
// by `elasticity` (0: never past the start, 1: as far as forward). Ends exactly on the start value.
template <class T>
class PunchTween final : public ValueTween<T> {
public:
    using Base = ValueTween<T>;

    PunchTween(typename Base::Getter getter, typename Base::Setter setter, T punch, double duration, int vibrato,
               double elasticity)
        : Base(std::move(getter), std::move(setter), punch, duration),
          punch_(punch),
          vibrato_(std::max(vibrato, 1)),
          elasticity_(std::clamp(elasticity, 0.0, 1.0)) {}

    // Multiple of the punch at time factor f: one full-height lobe forward, one back, and so on, each
    // lobe lower by the same step, the last one ending at 0.
    static double Swing(double f, int vibrato, double elasticity) {
        const int lobes = 2 * std::max(vibrato, 1);
        const double s = std::clamp(f, 0.0, 1.0) * lobes;
        const int k = std::min(static_cast<int>(s), lobes - 1);
        const double height = static_cast<double>(lobes - k) / lobes;
        const double wave = std::sin(std::numbers::pi * (s - k)) * height;
        return k % 2 == 0 ? wave : -wave * elasticity;
    }

protected:
    void Startup() override {
        this->start_ = this->Read();
        this->end_ = this->start_;
        this->change_ = Base::Math::Sub(this->start_, this->start_);
    }
    void Rebase() override {}
    T ValueAt(double factor, double /*steps*/) const override {
        return Base::Math::AddScaled(this->start_, punch_, Swing(factor, vibrato_, elasticity_));
    }

private:
    T punch_;
    int vibrato_;
    double elasticity_;
};

}  // namespace engine
