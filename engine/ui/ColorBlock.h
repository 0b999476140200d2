#pragma once

#include "engine/math/Color.h"

namespace engine {

// The tints of a selectable's target graphic per state, times the multiplier.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.961f, 0.961f, 0.961f, 1.0f};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color selectedColor{0.961f, 0.961f, 0.961f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    float colorMultiplier = 1.0f;

    bool operator==(const ColorBlock&) const = default;
};

}  // namespace engine
