#include "ui/fitting/SizeFitter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

void SizeFitter::CheckForChanges() {
    auto* rect = GetGameObject()->GetComponentInChildren<engine::RectTransform>(true);
    if (!rect) {
        engine::Log::Error("SizeFitter: no rectangle to size on " + Name());
        return;
    }
    // The box starts at the object's own position, as placed in its parent, and grows by each child's
    // rectangle, as placed in the object.
    const engine::Vector3 own = GetTransform()->LocalPosition();
    float minX = own.x, maxX = own.x, minY = own.y, maxY = own.y;
    for (engine::Transform* child : rect->Children()) {
        auto* childRect = dynamic_cast<engine::RectTransform*>(child);
        if (!childRect) continue;  // a plain transform has no size to take
        const engine::Vector3 p = childRect->LocalPosition();
        const engine::Vector2 s = childRect->Size();
        minX = std::min(minX, p.x - s.x / 2);
        maxX = std::max(maxX, p.x + s.x / 2);
        minY = std::min(minY, p.y - s.y / 2);
        maxY = std::max(maxY, p.y + s.y / 2);
    }
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, maxX - minX);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, maxY - minY);
}
