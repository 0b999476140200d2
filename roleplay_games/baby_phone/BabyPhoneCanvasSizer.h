#pragma once

#include "engine/core/Component.h"

// Fits the phone's canvas to the window when it is created: a window much longer than it is wide (or
// tall) keeps the short side and gains room along the long one, others keep the long side.
class BabyPhoneCanvasSizer : public engine::Component {
public:
    static constexpr double kLongRatio = 1.7;

    // The canvas scaler's match factor for a window: 1 matches height, 0 width.
    static float MatchFor(int width, int height);

protected:
    void Awake() override;
};
