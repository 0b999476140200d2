#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

// The pictures of a stroke, drawn from its centre line: a band of even width with round ends, white on
// clear, so an image tints it with the pencil's colour.
class StrokeArt {
public:
    // A `width` by `height` picture whose centre is the origin of `line`, which is turned by `degrees`
    // (counter-clockwise) before it is drawn, as the picture will be turned back when shown.
    static engine::SpritePtr Band(const std::vector<engine::Vector2>& line, float thickness, int width, int height,
                                  float degrees = 0);
    // The smallest distance from a point to a polyline (a single point counts too).
    static float Distance(engine::Vector2 point, const std::vector<engine::Vector2>& line);
};
