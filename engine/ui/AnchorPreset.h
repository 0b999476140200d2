#pragma once

namespace engine {

// The usual anchor set-ups of a UI element: a corner, an edge middle or the centre, a stretch along one
// edge or through the middle, or the whole parent.
enum class AnchorPreset {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
    HorStretchTop,
    HorStretchMiddle,
    HorStretchBottom,
    VertStretchLeft,
    VertStretchCenter,
    VertStretchRight,
    StretchAll,
};

}  // namespace engine
