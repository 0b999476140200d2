#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animator;
}

// The shared play of a dish's animation component: the state named like the clip on the animator of the
// clip's layer, enabled first. A clip the dish does not have, or a layer without an animator, plays
// nothing. The animators are disabled together only when every one of them is set.
class PBPDishAnimations : public engine::Component {
public:
    void PlayAnimation(std::string_view clip);

protected:
    // The animator that plays `clip`; nullptr when the clip is not this dish's.
    virtual engine::Animator* AnimatorFor(std::string_view clip) const = 0;
    // The animators switched off together.
    virtual std::vector<engine::Animator*> Switched() const = 0;
    void DisableAnimators();
};
