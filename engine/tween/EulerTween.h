#pragma once

#include <cmath>

#include "ValueTween.h"

namespace engine {

// How a rotation tween reaches its end angles.
enum class RotationMode {
    Shortest,  // each axis turns the short way (at most 180 degrees), ending on an equivalent angle
    AsGiven,   // the angles are tweened as numbers, so -500 turns well past a full turn
};

// A tween of Euler angles (degrees) that, in Shortest mode, picks the end angles once the start is known.
// Relative turns (SetRelative: "by -360 each second") always turn by the amount given.
template <class T>
class EulerTween final : public ValueTween<T> {
public:
    using Base = ValueTween<T>;
    using Traits = TweenTraits<T>;

    EulerTween(typename Base::Getter getter, typename Base::Setter setter, T end, double duration, RotationMode mode)
        : Base(std::move(getter), std::move(setter), end, duration), mode_(mode) {}

    // `to` moved by whole turns to lie within half a turn of `from`.
    static double ShortestEnd(double from, double to) {
        double delta = std::fmod(to - from, 360.0);
        if (delta > 180.0) delta -= 360.0;
        if (delta < -180.0) delta += 360.0;
        return from + delta;
    }

protected:
    void Startup() override {
        Base::Startup();
        if (mode_ != RotationMode::Shortest || this->Relative()) return;  // a relative turn is meant as given
        for (int axis = 0; axis < Traits::kAxes; ++axis) {
            Traits::Set(this->end_, axis, ShortestEnd(Traits::Get(this->start_, axis), Traits::Get(this->end_, axis)));
        }
        this->change_ = Base::Math::Sub(this->end_, this->start_);
    }

private:
    RotationMode mode_;
};

}  // namespace engine
