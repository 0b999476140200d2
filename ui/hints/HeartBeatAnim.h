#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "ui/hints/HintPulse.h"

// The pulse on a single button (Done, Let's Go, Collect, Home). Instance is the one that started last.
class HeartBeatAnim : public engine::Component {
public:
    int id = 0;
    static inline engine::Ref<HeartBeatAnim> Instance;
    engine::Vector3 StarAnimPos = HintPulse::kDefaultSwing;
    engine::Vector3 EndAnimPos = HintPulse::kDefaultRest;
    engine::Vector3 ResetPos = HintPulse::kDefaultRest;
    float Speed = HintPulse::kDefaultSeconds;
    bool StartAnimOnAwake = true;

    // A start while the button pulses starts the pulse afresh.
    void StartAnim();
    void StopAnimation();

protected:
    void Start() override;

private:
    HintPulse pulse_;
};
