#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "ui/hints/HintPulse.h"

namespace engine {
class GameObject;
}

// The sub-menu hint: once a category button has opened its sub-menu (it calls StartAnim 0.2 s later), one
// of the first items pulses until a right drop, another category tap or a scroll press stops it.
class SubmenuItemAnimation : public engine::Component {
public:
    static inline engine::Ref<SubmenuItemAnimation> instance;

    // Set in the scene.
    engine::Ref<engine::GameObject> ContentParentObj;  // the vertical sub-menu content
    int id = 0;
    bool FirstClick = true;  // true: no pulse running
    engine::Ref<engine::GameObject> randomObject;
    engine::Vector3 StarAnimPos = HintPulse::kDefaultSwing;
    engine::Vector3 EndAnimPos = HintPulse::kDefaultRest;
    engine::Vector3 ResetPos = HintPulse::kDefaultRest;
    float Speed = HintPulse::kDefaultSeconds;

    // Picks the hinted item: a random one of the first two of four or more; of exactly three, a random one
    // when the third shows, else the first; of fewer, a random one of all; none of none.
    void RandomizationOfChild();
    void StartAnim();
    void StopAnimation();
    void ScrollButtonPressed();

protected:
    void Start() override;

private:
    void SetVerticalLayout(bool enabled);

    HintPulse pulse_;
};
