#pragma once

#include "engine/core/Component.h"

// Picks the canvas scaler's width/height match beside it from the screen's height-to-width ratio, once,
// when it is created.
class AdjustCanvas : public engine::Component {
public:
    struct RatioMatch {
        float fromRatio;  // inclusive
        float toRatio;    // exclusive
        float match;
    };
    // The first row holding H / W wins; any other ratio takes kOtherMatch.
    static constexpr RatioMatch kMatches[] = {{2.0f, 2.35f, 0.0f}, {1.3f, 1.5f, 1.0f}};
    static constexpr float kOtherMatch = 0.75f;

    AdjustCanvas() { SetReceivesFrameCalls(false); }

    static float MatchFor(int screenWidth, int screenHeight);
    void AdjustUiAccordingToNativeResolution();

protected:
    void Awake() override { AdjustUiAccordingToNativeResolution(); }
};
