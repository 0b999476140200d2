#pragma once

#include "engine/core/Component.h"

// While isRotate is set: with equal angles it spins 1 degree a frame about its up axis; otherwise its
// local rotation swings about y between m_from and m_to at m_frequency, on real time since start-up.
class RotateObject : public engine::Component {
public:
    static constexpr float kSpinDegreesPerFrame = 1.0f;

    float m_from = 0.0f;
    float m_to = 0.0f;
    float m_frequency = 0.75f;
    bool isRotate = false;

    void StartRotation(float fromAngle, float toAngle, bool rotate);

protected:
    void Update() override;
};
