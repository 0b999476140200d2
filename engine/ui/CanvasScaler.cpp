/*
 * Turns a screen size into a UI scale factor, fixed or taken from the ratios to the reference
 * size.
 */
#include "CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasScaler::SetMatchWidthOrHeight(float match) { match_ = std::clamp(match, 0.0f, 1.0f); }

float CanvasScaler::FactorFor(float width, float height) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    // A degenerate reference or screen gives no sensible ratio: keep one-to-one.
    if (reference_.x <= 0.0f || reference_.y <= 0.0f || width <= 0.0f || height <= 0.0f) return 1.0f;
    const float byWidth = width / reference_.x;
    const float byHeight = height / reference_.y;
    switch (matchMode_) {
        case ScreenMatchMode::Expand:
            return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink:
            return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending logarithms lets opposite ratios cancel: 1600 x 300 against 800 x 600 gives 2 and
    // 0.5, logs 1 and -1, and at match 0.5 a factor of 1, where a plain average gives 1.25.
    const float logWidth = std::log2(byWidth);
    const float logHeight = std::log2(byHeight);
    return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

}  // namespace engine
