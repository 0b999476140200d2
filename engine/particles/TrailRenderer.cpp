#include "TrailRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"

namespace engine {

Vector3 TrailRenderer::GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? points_[static_cast<std::size_t>(index)].position : Vector3::Zero();
}

void TrailRenderer::AddPosition(const Vector3& worldPosition) { points_.push_back({worldPosition, now_}); }

void TrailRenderer::Advance(double seconds) {
    now_ += std::max(0.0, seconds);
    std::erase_if(points_, [this](const Point& p) { return now_ - p.born > time; });
    if (!emitting) return;
    const Vector3 here = GetTransform()->Position();
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance) AddPosition(here);
}

void TrailRenderer::CollectDrawItems(const Camera& camera, std::vector<DrawItem>& out) const {
    if (points_.empty() || !camera.Sees(GetGameObject()->Layer())) return;
    out.push_back(DrawItem::Of(*this, sortingLayerName, sortingOrder, this));
}

void TrailRenderer::Draw(DrawContext& context) const {
    // Newest first, so the start style sits at the object.
    std::vector<Vector2> line;
    line.reserve(points_.size() + 1);
    if (emitting) line.push_back(GetTransform()->Position().XY());
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) line.push_back(it->position.XY());
    LineMesh::Style style = MeshStyle();
    mesh_.Build(line, style);
    mesh_.Draw(context);
}

void TrailRenderer::OnEnable() { GetWorld().Service<Renderer>().AddSource(this); }

void TrailRenderer::OnDisable() {
    if (Renderer* renderer = GetWorld().FindService<Renderer>()) renderer->RemoveSource(this);
}

void TrailRenderer::LateUpdate() {
    const Clock& clock = GetWorld().GetClock();
    Advance(useUnscaledTime ? clock.UnscaledDeltaTime() : clock.DeltaTime());
}

}  // namespace engine
