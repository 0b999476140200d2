#pragma once

#include <string>
#include <vector>

#include "ColorGradient.h"
#include "LineLook.h"
#include "LineMesh.h"
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/DrawSource.h"
#include "engine/render/Drawable.h"

namespace engine {

// A wide line through points, in world space or in its object's space, drawn in the draw order of its
// sorting layer and order. Width and colour run from the first point to the last (a gradient, when set,
// replaces the start and end colours). Widths are world units and do not scale with the object.
class LineRenderer : public Component, public DrawSource, public Drawable, public LineLook {
public:
    LineRenderer() { SetReceivesFrameCalls(false); }

    bool useWorldSpace = true;
    bool loop = false;

    int PositionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin; fewer drops the last ones.
    void SetPositionCount(int count);
    // Out-of-range indexes are ignored (and read as the origin).
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions);
    const std::vector<Vector3>& Positions() const { return positions_; }
    void SetColor(const Color& color) { startColor = endColor = color; }

    // The world box of the points, widened by half the larger width; at the object without points.
    Bounds WorldBounds() const;

    void CollectDrawItems(const Camera& camera, std::vector<DrawItem>& out) const override;
    void Draw(DrawContext& context) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Vector2> WorldPoints() const;

    std::vector<Vector3> positions_;
    mutable LineMesh mesh_;
};

}  // namespace engine
