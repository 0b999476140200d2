#pragma once

#include <functional>
#include <memory>

#include "Ease.h"

namespace engine {

class KeyframeCurve;

// One tween's easing: a named curve with its parameters, or a custom curve (a function of the time factor
// or a keyframed curve). Cheap to copy.
class Easing {
public:
    using Function = std::function<double(double)>;

    Easing() : Easing(kDefaultEase) {}
    Easing(Ease ease);  // implicit: SetEase(Ease::Linear) reads naturally
    Easing(Ease ease, double amount, double period = 0.0);
    explicit Easing(Function custom);
    explicit Easing(const KeyframeCurve& curve);

    Ease Kind() const { return ease_; }
    bool IsCustom() const { return custom_ != nullptr; }
    bool IsLinear() const { return !custom_ && ease_ == Ease::Linear; }
    EaseParameters Parameters() const { return parameters_; }

    // A named curve clamps t to 0..1; a custom one is given t as it is.
    double Evaluate(double t) const {
        if (custom_) return (*custom_)(t);
        if (ease_ == Ease::Linear) return t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
        return EvaluateEase(ease_, t, parameters_);
    }

private:
    Ease ease_;
    EaseParameters parameters_;
    std::shared_ptr<const Function> custom_;
};

}  // namespace engine
