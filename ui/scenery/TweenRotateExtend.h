#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class TweenRotation;

// Sets up the rotation tween on its object from the scene's values when it is created.
class TweenRotateExtend : public engine::Component {
public:
    // The rotation tween on the same object (taken from the object when the scene leaves it unset).
    engine::Ref<TweenRotation> tweenRotate;
    engine::Vector3 from;
    engine::Vector3 to;
    float duration = 1.0f;
    float startDelay = 0.0f;

    // The start and end angles only.
    void SetRotation(const engine::Vector3& start, const engine::Vector3& end);

protected:
    void Awake() override;
};
