/*
 * Finds the rectangle an object covers on the screen by trying sources in order until one answers.
 * Registered locators go first, then the object's UI corners, its sprite, its collider and at last
 * its bare position. The world-space sources go through the main camera, and without one they give
 * no rectangle.
 */
#include "engine/input/ObjectScreenLocator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

std::optional<Rect> ThroughMainCamera(const Bounds& bounds) {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vector3 a = camera->WorldToScreenPoint(bounds.Min());
    const Vector3 b = camera->WorldToScreenPoint(bounds.Max());
    // Taking min and max per axis keeps the rectangle the right way round even if the camera swaps
    // the order of the two corners.
    return Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

// A UI element's corners are screen pixels on an overlay canvas and world points on a camera canvas.
std::optional<Rect> OfUiElement(const GameObject& object, const RectTransform& rect) {
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    // Without a canvas the caller moves on to the sprite, collider or position.
    if (!canvas) return std::nullopt;
    const Camera* camera = canvas->EventCamera();
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    Vector2 lo{}, hi{};
    for (int i = 0; i < 4; ++i) {
        const Vector3 screen = camera ? camera->WorldToScreenPoint(corners[i]) : corners[i];
        // The first corner sets both lo and hi; starting from their zero values would stretch the
        // rectangle to the screen's origin.
        lo = i == 0 ? screen.XY() : Vector2{std::min(lo.x, screen.x), std::min(lo.y, screen.y)};
        hi = i == 0 ? screen.XY() : Vector2{std::max(hi.x, screen.x), std::max(hi.y, screen.y)};
    }
    return Rect::MinMax(lo, hi);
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
    // Runs from the newest locator to the oldest, so a later one can override an earlier one. A
    // locator that returns nothing passes the object on.
    for (auto it = locators_.rbegin(); it != locators_.rend(); ++it) {
        if (!it->second) continue;
        if (auto rect = it->second(object)) return rect;
    }
    if (const RectTransform* rect = RectTransform::Of(&object)) {
        if (auto onScreen = OfUiElement(object, *rect)) return onScreen;
    }
    // A renderer without a sprite has nothing to measure, so the collider gets its turn.
    if (const auto* sprite = object.GetComponent<SpriteRenderer>(); sprite && sprite->GetSprite()) {
        return ThroughMainCamera(sprite->WorldBounds());
    }
    if (const auto* collider = object.GetComponent<Collider2D>(); collider && collider->IsActiveAndEnabled()) {
        return ThroughMainCamera(collider->GetBounds());
    }
    // Bounds of zero size give an empty rectangle whose centre is still the object's position,
    // which is enough for a tap.
    return ThroughMainCamera(Bounds(object.GetTransform()->Position(), Vector3::Zero()));
}

}  // namespace engine
