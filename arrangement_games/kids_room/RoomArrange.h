#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

// The furniture animations of one room's object (its table, sofa, lamp ...): the animator of its own object,
// switched off until the first play. Each play operation plays the clip named after it without "Play" and
// logs "<clip> animation played". Without an animator it logs once and ignores every play.
class RoomArrange : public engine::Component {
public:
    static constexpr const char* kNoAnimator = "Animator component not found on the game object.";

    // A play operation of the table (for example "PlaySofa2LivAnimation").
    void PlayOperation(std::string_view operation);
    void PlayAnimation(std::string_view clip);

protected:
    void Start() override;

private:
    engine::Ref<engine::Animator> animator_;
    bool started_ = false;
};
