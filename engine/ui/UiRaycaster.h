#pragma once

#include <vector>

#include "engine/events/Raycaster.h"

namespace engine {

class World;

// Finds the graphics under a screen point on every canvas, topmost first: the exact reverse of the draw
// order (overlay canvases above camera canvases, later siblings above earlier ones). A graphic counts when
// it is a raycast target, its shape accepts the point (alpha threshold), no mask above it excludes the
// point, and every canvas group above it blocks raycasts.
class UiRaycaster : public Raycaster {
public:
    explicit UiRaycaster(World& world) : world_(world) {}

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const override;
    Priority GetPriority() const override { return Priority::Ui; }

private:
    World& world_;
};

}  // namespace engine
