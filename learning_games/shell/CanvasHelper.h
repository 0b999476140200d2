#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Transform;
}

// The tutorial hand of the two sorting games: it glides from where an item waits to where it belongs,
// over and over, until its object is switched off.
class CanvasHelper : public engine::Component {
public:
    static constexpr double kGlideSeconds = 2.0;

    engine::Ref<engine::Transform> targetTransform;
    engine::Ref<engine::Transform> currentTransform;
    engine::Vector3 offset{};
    bool shouldApplyOffset = false;

    // With `shouldMove` an endless 2 s glide from the start to the target, each loop from the start;
    // without, the hand jumps to the start. Nothing while the start is unset.
    void ShowHelper(bool shouldMove);

protected:
    void OnDisable() override;

private:
    engine::TweenHandle glide_;
};
