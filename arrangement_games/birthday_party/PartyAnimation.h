#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

// The scene animations of one party object (its table, cake or a wall wording): the animator of its own
// object, switched off until the first play. Each play operation plays the clip named after it without
// "Play" and logs "<clip> animation played". Without an animator it logs once and ignores every play.
class PartyAnimation : public engine::Component {
public:
    static constexpr const char* kNoAnimator = "Animator component not found on the game object.";

    // A play operation of the party's table (for example "PlayCake2Loc2Animation").
    void PlayOperation(std::string_view operation);
    void PlayAnimation(std::string_view clip);

protected:
    void Start() override;

private:
    engine::Ref<engine::Animator> animator_;
    bool started_ = false;
};
