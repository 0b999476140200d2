#pragma once

namespace engine {

// Where content sits inside a box: rows upper, middle, lower; columns left, centre, right.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0, 0.5 or 1 along an axis: horizontally from the left, vertically from the top.
constexpr float AlignmentOnAxis(TextAnchor anchor, int axis) {
    const int index = static_cast<int>(anchor);
    return axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

}  // namespace engine
