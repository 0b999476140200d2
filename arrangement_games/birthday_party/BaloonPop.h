#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/events/IPointerDownHandler.h"

class BalloonTween;

// One balloon over the finished party: it rises in its lane, its rise time drawn again every few seconds;
// a tap pops it with confetti and it comes back, in a new lane, on its next rise.
class BaloonPop : public engine::Component, public engine::IPointerDownHandler {
public:
    static constexpr const char* kConfetti = "Effects/ConfettiBlast";

    engine::Ref<BalloonTween> tweenPosition;
    // The balloon's current lane.
    float randomValue = 0;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void Pop();
    bool Popped() const { return popped_; }

    // The confetti of every balloon, registered once.
    static void RegisterConfetti();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine SetRandomSpeed();
    void ShowBalloon(bool shown);
    bool popped_ = false;
};
