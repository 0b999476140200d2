#include "engine/input/ObjectScreenLocator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

std::optional<Rect> ThroughMainCamera(const Bounds& bounds) {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vector3 a = camera->WorldToScreenPoint(bounds.Min());
    const Vector3 b = camera->WorldToScreenPoint(bounds.Max());
    return Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

}  // namespace

ObjectScreenLocator::HookId ObjectScreenLocator::AddLocator(Locator locator) {
    locators_.emplace_back(nextId_, std::move(locator));
    return nextId_++;
}

void ObjectScreenLocator::RemoveLocator(HookId id) {
    std::erase_if(locators_, [id](const auto& entry) { return entry.first == id; });
}

std::optional<Rect> ObjectScreenLocator::ScreenRect(const GameObject& object) const {
    for (auto it = locators_.rbegin(); it != locators_.rend(); ++it) {
        if (!it->second) continue;
        if (auto rect = it->second(object)) return rect;
    }
    if (const auto* sprite = object.GetComponent<SpriteRenderer>(); sprite && sprite->GetSprite()) {
        return ThroughMainCamera(sprite->WorldBounds());
    }
    if (const auto* collider = object.GetComponent<Collider2D>(); collider && collider->IsActiveAndEnabled()) {
        return ThroughMainCamera(collider->GetBounds());
    }
    return ThroughMainCamera(Bounds(object.GetTransform()->Position(), Vector3::Zero()));
}

}  // namespace engine
