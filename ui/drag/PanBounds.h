#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
}

// Where a picture may be placed so that its edges stay outside the frame its anchors span: from its
// current world position, its corner offsets (canvas pixels at 100 per world unit) give how far it may
// move each way. Shared by the pan and the pinch-zoom of one picture.
class PanBounds {
public:
    static constexpr float kPixelsPerUnit = 100.0f;

    static PanBounds Of(const engine::RectTransform& rect);

    // At most the upper bound, then at least the lower one: where the bounds cross, the lower one wins.
    engine::Vector2 Limit(engine::Vector2 wanted) const;
    // At least the lower bound, else at most the upper one.
    engine::Vector2 Clamp(engine::Vector2 wanted) const;

    engine::Vector2 lower{};
    engine::Vector2 upper{};
};
