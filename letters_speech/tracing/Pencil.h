#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/tween/TweenHandle.h"

// One colour button of the tracing game; the chosen one bounces. A stroke takes the chosen colour when
// it starts.
class Pencil : public engine::Component {
public:
    static constexpr float kPunch = 0.12f;
    static constexpr double kPunchSeconds = 0.7;

    engine::Color value = engine::Color::White();
    bool isSelected = false;

    void EnableSelection();
    void DisableSelection();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::TweenHandle bounce_;
};
