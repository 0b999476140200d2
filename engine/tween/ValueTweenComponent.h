#pragma once

#include <functional>

#include "TweenComponent.h"
#include "TweenTraits.h"

namespace engine {

// A tween component that drives any value through a setter: (1 - f) * from + f * to, the factor not
// clamped, so overshooting curves overshoot and endpoints may change while it runs.
template <class T>
class ValueTweenComponent : public TweenComponent {
public:
    T from{};
    T to{};
    std::function<T()> getter;
    std::function<void(const T&)> setter;

    void SetStartToCurrentValue() override {
        if (getter) from = getter();
    }
    void SetEndToCurrentValue() override {
        if (getter) to = getter();
    }
    void SetCurrentValueToStart() override {
        if (setter) setter(from);
    }
    void SetCurrentValueToEnd() override {
        if (setter) setter(to);
    }

protected:
    void OnTweenUpdate(double factor, bool /*finished*/) override {
        if (setter) setter(TweenMath<T>::Lerp(from, to, factor));
    }
};

}  // namespace engine
