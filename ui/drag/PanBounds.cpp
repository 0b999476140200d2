/*
 * Turns a rectangle's corner offsets into the range of positions it may take, and holds a wanted
 * position within that range. Of takes a snapshot, so the bounds must be computed again after the
 * rectangle is moved or resized. Limit and Clamp agree unless the bounds cross.
 */
#include "ui/drag/PanBounds.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace {

float ClampAxis(float wanted, float lower, float upper) {
    if (wanted < lower) return lower;
    return wanted > upper ? upper : wanted;
}

}  // namespace

PanBounds PanBounds::Of(const engine::RectTransform& rect) {
    const engine::Vector3 at = rect.Position();
    const engine::Vector2 offsetMin = rect.OffsetMin();
    const engine::Vector2 offsetMax = rect.OffsetMax();
    PanBounds bounds;
    // The lower-left offset limits movement right and up: at x 1 with offsetMin.x -200, upper.x is
    // 3, where the left edge meets the frame.
    bounds.upper = {at.x - offsetMin.x / kPixelsPerUnit, at.y - offsetMin.y / kPixelsPerUnit};
    bounds.lower = {at.x - offsetMax.x / kPixelsPerUnit, at.y - offsetMax.y / kPixelsPerUnit};
    return bounds;
}

engine::Vector2 PanBounds::Limit(engine::Vector2 wanted) const {
    return {std::max(std::min(wanted.x, upper.x), lower.x), std::max(std::min(wanted.y, upper.y), lower.y)};
}

// With crossed bounds, lower 2 and upper 1, a wanted 3 gives 1 here but 2 from Limit.
engine::Vector2 PanBounds::Clamp(engine::Vector2 wanted) const {
    return {ClampAxis(wanted.x, lower.x, upper.x), ClampAxis(wanted.y, lower.y, upper.y)};
}
