#include "UiRaycaster.h"

#include "Canvas.h"
#include "CanvasGroup.h"
#include "Graphic.h"
#include "Mask.h"
#include "RectMask2D.h"
#include "RectTransform.h"
#include "UiSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/events/PointerEventData.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"

namespace engine {
namespace {

// Masks between the graphic and its canvas must hold the point too.
bool InsideMasks(const Graphic& graphic, const Canvas& canvas, Vector2 screen, const Camera* camera) {
    for (const Transform* t = graphic.GetTransform(); t; t = t->Parent()) {
        const GameObject* object = t->GetGameObject();
        const bool masked = (Mask::FirstLive(object) && Graphic::FirstLive(object)) || RectMask2D::FirstLive(object);
        if (masked) {
            const auto* rect = dynamic_cast<const RectTransform*>(t);
            if (rect && !rect->ContainsScreenPoint(screen, camera)) return false;
        }
        if (t == canvas.GetTransform()) break;
    }
    return true;
}

}  // namespace

void UiRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    const UiSystem* system = world_.FindService<UiSystem>();
    if (!system) return;
    const std::vector<const Canvas*> units = system->DrawUnitsInOrder();
    const SortingLayers& layers = world_.Service<SortingLayers>();
    std::vector<const Graphic*> graphics;
    int index = 0;
    for (auto unit = units.rbegin(); unit != units.rend(); ++unit) {
        const Canvas& canvas = **unit;
        Camera* camera = canvas.EventCamera();
        graphics.clear();
        canvas.CollectGraphics(graphics);
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
            const Graphic& graphic = **it;
            if (!graphic.RaycastTarget() || !graphic.Raycast(eventData.position, camera)) continue;
            if (!InsideMasks(graphic, canvas, eventData.position, camera)) continue;
            if (!CanvasGroup::Resolve(graphic.GetGameObject()).blocksRaycasts) continue;
            RaycastResult hit;
            hit.gameObject = graphic.GetGameObject();
            hit.module = this;
            hit.distance = camera ? canvas.RootCanvas()->PlaneDistance() : 0.0f;
            hit.sortingLayer = layers.Rank(canvas.SortingLayerName());
            hit.sortingOrder = canvas.OverlaySortingOrder();
            hit.depth = static_cast<int>(std::distance(it, graphics.rend()));
            hit.index = index++;
            hit.screenPosition = eventData.position;
            hit.worldPosition =
                camera ? camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, hit.distance})
                       : Vector3{eventData.position.x, eventData.position.y, 0.0f};
            results.push_back(hit);
        }
    }
}

}  // namespace engine
