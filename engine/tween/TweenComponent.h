#pragma once

#include "Easing.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {

// A tween placed on an object as a component: while enabled it moves a factor from 0 to 1 over
// `duration` seconds after `delay`, shaped by `curve` (Linear unless set), and hands it to
// OnTweenUpdate. A Once tween disables itself at the end and then runs `onFinished`. Its first step
// comes with the component's first Update, on the frame after it was added or enabled.
class TweenComponent : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    double duration = 1.0;
    double delay = 0.0;
    Style style = Style::Once;
    bool ignoreTimeScale = false;
    Easing curve{Ease::Linear};
    Event<> onFinished;

    // The raw factor (before the curve) last shown.
    double Factor() const { return factor_; }
    // Enabled and not yet at its end.
    bool IsRunning() const { return Enabled() && !finished_; }

    // Goes on toward the end from where it is, enabling the component.
    void PlayForward();
    // Back before the delay, showing the start.
    void ResetToBeginning();
    // Shows `factor` (clamped to 0..1, then shaped by the curve) without moving the clock.
    void Sample(double factor, bool finished);

    // Value hooks, for subclasses that have a start and an end value.
    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}
    virtual void SetCurrentValueToStart() {}
    virtual void SetCurrentValueToEnd() {}

    // Adds a T to `object` unless it has one, sets the duration and plays it from the beginning. A
    // duration of 0 or less shows the end at once, disables it and runs its finished callbacks.
    template <class T>
    static T* Begin(GameObject& object, double duration);

protected:
    // Called with the shaped factor (custom curves may leave 0..1) and whether this is the end.
    virtual void OnTweenUpdate(double factor, bool finished) = 0;
    void Update() override;

private:
    void Finish();
    void StartFromBeginning(double seconds);

    double elapsed_ = 0.0;  // since the start, the delay included
    double factor_ = 0.0;
    bool finished_ = false;
};

template <class T>
T* TweenComponent::Begin(GameObject& object, double duration) {
    T* tween = object.GetComponent<T>();
    if (!tween) tween = object.AddComponent<T>();
    tween->StartFromBeginning(duration);
    return tween;
}

}  // namespace engine
