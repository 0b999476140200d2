#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

// The scale factor of the root canvas beside it. Constant pixel size uses a fixed factor. Scale with
// screen size compares the screen with a reference resolution: matching width or height blends the two
// ratios logarithmically by `match` (0 width, 1 height), so 0.5 on a screen twice as wide and the same
// height gives sqrt(2); expand takes the smaller ratio (all of the reference shows), shrink the larger.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    CanvasScaler() { SetReceivesFrameCalls(false); }

    ScaleMode UiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode) { mode_ = mode; }
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor > 0.0f ? factor : 1.0f; }
    Vector2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 size) { reference_ = size; }
    ScreenMatchMode MatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode) { matchMode_ = mode; }
    float MatchWidthOrHeight() const { return match_; }
    // Clamped to 0..1.
    void SetMatchWidthOrHeight(float match);

    // The factor for a screen (or camera target) of this size.
    float FactorFor(float width, float height) const;

private:
    ScaleMode mode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vector2 reference_{800.0f, 600.0f};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0.0f;
};

}  // namespace engine
