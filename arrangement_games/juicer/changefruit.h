#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

// The little dance of a garnish once placed on the glass: the animator of its object, off until a clip
// plays.
class changefruit : public engine::Component {
public:
    static constexpr const char* kNoAnimator = "Animator component not found on the game object.";

    std::string KiwiAnimation = "KiwiAnimation";
    std::string LemonAnimation = "LemonAnimation";
    std::string OrangeAnimation = "OrangeAnimation";
    std::string StrawberryAnimation = "StrawberryAnimation";
    std::string PinkAnimation = "PinkAnimation";
    std::string GreenAnimation = "GreenAnimation";
    std::string YellowAnimation = "YellowAnimation";
    std::string RedAnimation = "RedAnimation";

    void PlayAnimation(const std::string& clip);
    // The clip of that name when this object has one; true when it played.
    bool Play(const std::string& clip, const std::string& logLine);
    engine::Animator* GetAnimator() const { return animator_.Get(); }

protected:
    void Start() override;

private:
    engine::Ref<engine::Animator> animator_;
};
