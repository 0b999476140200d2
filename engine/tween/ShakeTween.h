#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "ValueTween.h"

namespace engine {

// A shake around the start value: about `vibrato` shakes per second, each axis swinging to alternate
// sides by up to its `strength`; `randomness` (0..180) shortens swings at random and, past 0, may keep a
// side twice; `fadeOut` lets the swings die away. Starts and ends exactly on the start value. The random
// draws come from `seed`, so a run repeats exactly.
template <class T>
class ShakeTween final : public ValueTween<T> {
public:
    using Base = ValueTween<T>;
    using Traits = TweenTraits<T>;

    ShakeTween(typename Base::Getter getter, typename Base::Setter setter, double duration, T strength, int vibrato,
               double randomness, bool fadeOut, std::uint32_t seed)
        : Base(std::move(getter), std::move(setter), strength, duration),
          strength_(strength),
          vibrato_(std::max(vibrato, 1)),
          randomness_(std::clamp(randomness, 0.0, 180.0)),
          fadeOut_(fadeOut),
          seed_(seed) {}

protected:
    void Startup() override {
        this->start_ = this->Read();
        this->end_ = this->start_;
        this->change_ = Base::Math::Sub(this->start_, this->start_);
        BuildPoints();
    }
    void Rebase() override {}
    T ValueAt(double factor, double /*steps*/) const override {
        const double f = std::clamp(factor, 0.0, 1.0) * (points_.size() - 1);
        const std::size_t k = std::min(static_cast<std::size_t>(f), points_.size() - 2);
        const T offset = Base::Math::Lerp(points_[k], points_[k + 1], f - k);
        return Base::Math::Add(this->start_, offset);
    }

private:
    void BuildPoints() {
        const int shakes = std::max(2, static_cast<int>(std::lround(vibrato_ * this->DurationOfOneLoop())));
        std::mt19937 random(seed_);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        const double jitter = randomness_ / 180.0;
        points_.assign(static_cast<std::size_t>(shakes) + 1, Base::Math::Sub(strength_, strength_));
        std::vector<double> side(Traits::kAxes, 1.0);
        for (int k = 1; k < shakes; ++k) {
            const double fade = fadeOut_ ? 1.0 - static_cast<double>(k) / shakes : 1.0;
            T& point = points_[static_cast<std::size_t>(k)];
            for (int axis = 0; axis < Traits::kAxes; ++axis) {
                if (unit(random) >= jitter / 2.0) side[axis] = -side[axis];
                const double length = 1.0 - jitter * unit(random);
                Traits::Set(point, axis, Traits::Get(strength_, axis) * side[axis] * length * fade);
            }
        }
    }

    T strength_;
    int vibrato_;
    double randomness_;
    bool fadeOut_;
    std::uint32_t seed_;
    std::vector<T> points_;  // offsets from the start, first and last zero
};

}  // namespace engine
