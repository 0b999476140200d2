/*
 * Registers as a draw source while enabled, offers one draw item to each camera that sees its
 * layer, and rebuilds its mesh from the current points on every Draw. Changed points, widths or
 * colours therefore need no notice to show up.
 */
#include "LineRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"

namespace engine {

// A negative count leaves no points.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index >= 0 && index < PositionCount()) positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? positions_[static_cast<std::size_t>(index)] : Vector3::Zero();
}

void LineRenderer::SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

// Points are converted before the mesh applies the widths, which is why the object's scale moves
// the points but does not widen the line.
std::vector<Vector2> LineRenderer::WorldPoints() const {
    std::vector<Vector2> points;
    points.reserve(positions_.size());
    const Transform* t = GetTransform();
    for (const Vector3& p : positions_) points.push_back(useWorldSpace ? p.XY() : t->TransformPoint(p).XY());
    return points;
}

Bounds LineRenderer::WorldBounds() const {
    if (positions_.empty()) return Bounds(GetTransform()->Position(), Vector3::Zero());
    const Transform* t = GetTransform();
    // Starts at the first point, so the box does not stretch to take in the world's origin.
    Bounds box(useWorldSpace ? positions_.front() : t->TransformPoint(positions_.front()), Vector3::Zero());
    for (const Vector3& p : positions_) box.Encapsulate(useWorldSpace ? p : t->TransformPoint(p));
    // Widths of 0.2 and 0.6 widen the box by 0.3 on each side.
    const float half = std::max(startWidth, endWidth) * 0.5f;
    box.extents += Vector3{half, half, 0.0f};
    return box;
}

void LineRenderer::CollectDrawItems(const Camera& camera, std::vector<DrawItem>& out) const {
    // A single point has no segment to draw.
    if (positions_.size() < 2 || !camera.Sees(GetGameObject()->Layer())) return;
    out.push_back(DrawItem::Of(*this, sortingLayerName, sortingOrder, this));
}

void LineRenderer::Draw(DrawContext& context) const {
    LineMesh::Style style = MeshStyle();
    // MeshStyle does not carry the loop flag, so it is set here before Build reads it.
    style.loop = loop;
    mesh_.Build(WorldPoints(), style);
    mesh_.Draw(context);
}

void LineRenderer::OnEnable() { GetWorld().Service<Renderer>().AddSource(this); }

void LineRenderer::OnDisable() {
    // The lookup can come back null, and then there is nothing to unregister from.
    if (Renderer* renderer = GetWorld().FindService<Renderer>()) renderer->RemoveSource(this);
}

}  // namespace engine
