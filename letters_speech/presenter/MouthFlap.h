#pragma once

#include "engine/core/Component.h"

// A talking mouth opens and closes while it is shown, a little faster than syllables come.
class MouthFlap : public engine::Component {
public:
    static constexpr double kFlapsPerSecond = 4.5;
    static constexpr float kClosed = 0.35f;

protected:
    void OnEnable() override { since_ = 0; }
    void Update() override;

private:
    double since_ = 0;
};
