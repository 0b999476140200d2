#pragma once

#include <functional>
#include <utility>

#include "Tween.h"
#include "TweenTraits.h"

namespace engine {

// A tween of one value of kind T through a getter and a setter: from the value it reads at its start to
// `end`, along its easing. Punch, shake, jump and path tweens reuse it and only change ValueAt.
template <class T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Math = TweenMath<T>;

    ValueTween(Getter getter, Setter setter, T end, double duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(std::move(end)) {
        SetDuration(duration);
    }

    void From(bool relative) override {
        if (Initialized()) return;
        const T current = getter_();
        start_ = relative ? Math::Add(current, end_) : end_;
        end_ = current;
        change_ = Math::Sub(end_, start_);
        MarkInitialized();
        setter_(start_);
    }

    const T& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }

protected:
    void Startup() override {
        start_ = getter_();
        if (Relative()) end_ = Math::Add(start_, end_);
        change_ = Math::Sub(end_, start_);
    }

    void Render(int loop, double position, bool inLoopDelay, bool /*forward*/, bool /*fire*/) override {
        double steps = 0.0;
        const double factor = LoopFactor(loop, position, inLoopDelay, steps);
        setter_(ValueAt(factor, steps));
    }

    void Rebase() override {
        if (!Initialized()) return;
        start_ = Math::Add(start_, change_);
        end_ = Math::Add(end_, change_);
    }

    // The value at an eased factor, with `steps` whole changes added by incremental loops.
    virtual T ValueAt(double factor, double steps) const {
        const T value = Math::Lerp(start_, end_, factor);
        return steps != 0.0 ? Math::AddScaled(value, change_, steps) : value;
    }

    T Read() const { return getter_(); }

    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
    T change_{};
};

}  // namespace engine
