#pragma once

#include "engine/math/Color.h"

namespace engine {

enum class ShapeKind { RoundedRectangle, Circle, Star, Ring };

// A generated shape: filled with one colour, optionally edged with another. Sizes are texture pixels.
struct ShapeStyle {
    ShapeKind kind = ShapeKind::RoundedRectangle;
    int width = 128;
    int height = 128;
    Color fill = Color::White();
    Color outline = Color::Clear();
    float outlineWidth = 0.0f;
    float cornerRadius = 16.0f;  // rounded rectangle
    int points = 5;              // star
    float innerRatio = 0.5f;     // star: inner over outer radius; ring: hole over outer radius

    bool operator==(const ShapeStyle&) const = default;
};

}  // namespace engine
