/*
 * Dresses a dragged copy from its source, lands it on a target or discards it, and reports its
 * disabling to the active scene hooks. The static live_ reference is the state the methods share:
 * Awake sets it, while Discard, DestroyAll and OnDestroy clear it. A release ends in one of two
 * ways: the copy becomes a child of the target and gives up its renderer and collider, or Discard
 * hides it at once and destroys it later.
 */
#include "activity_framework/drag_drop/DraggableItem.h"

#include <optional>
#include <string>
#include <vector>

#include "activity_framework/drag_drop/MerrowinDrag.h"
#include "activity_framework/SceneHooks.h"
#include "activity_framework/drag_drop/DropItem.h"
#include "activity_framework/drag_drop/PointerWorld.h"
#include "activity_framework/drag_drop/Snap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace com::Merrowin::BakeryArrangement {

namespace {

using Core::SceneHooks;

}  // namespace

void DraggableItem::Awake() { live_ = this; }

void DraggableItem::SetView(const engine::Image* source, const std::string& tag, const std::string& name) {
    if (source) {
        if (engine::Image* image = m_sprite.Get()) image->SetSprite(source->GetSprite());
        GetTransform()->SetPosition(source->GetTransform()->Position());
    }
    optionName = tag;
    if (engine::Canvas* own = canvas.Get()) own->SetOverrideSorting(true);
    // Only a game that tints its items names its copies' items.
    const SceneHooks::Hooks* hooks = SceneHooks::Active();
    // itemName is written just when the hook returns a tint, so for an unknown name both itemName
    // and the colour stay as they were.
    if (!hooks || !hooks->itemTint || name.empty()) return;
    const std::optional<engine::Color> tint = hooks->itemTint(name);
    if (!tint) return;
    itemName = name;
    if (engine::Image* image = m_sprite.Get()) image->SetColor(*tint);
}

void DraggableItem::AttachComponents(engine::SpritePtr sprite, const std::string& /*tag*/) {
    if (engine::Image* image = m_sprite.Get()) image->SetSprite(std::move(sprite));
}

engine::GameObject* DraggableItem::GetChildWithTag(const engine::GameObject* object) {
    // No tag is compared: the first child stands for what the object holds, and nullptr means it
    // holds nothing.
    if (!object || object->GetTransform()->ChildCount() == 0) return nullptr;
    return object->GetTransform()->GetChild(0)->GetGameObject();
}

void DraggableItem::OnMouseUp(engine::GameObject* carried) {
    if (isDraggableAlways) {
        Discard(GetGameObject());
        return;
    }
    const Events::DropItem* source = m_DropItem.Get();
    if (source) {
        // A search that finds nothing leaves closestDistance alone, so a target set in the scene
        // or by an earlier release still counts.
        if (engine::GameObject* nearest = Utils::Snap::Nearest(source->snapPositions, Utils::PointerWorld::Point())) {
            closestDistance = nearest;
        }
    }
    engine::GameObject* target = closestDistance.Get();
    if (!carried || !target ||
        !Utils::Snap::CanSnap(carried->GetTransform()->LocalPosition(), target->GetTransform()->LocalPosition())) {
        Discard(GetGameObject());
        return;
    }
    // This must come before SetParent: on an empty target the copy itself would become child 0 and
    // be destroyed here.
    if (engine::GameObject* previous = GetChildWithTag(target)) engine::Object::DestroyImmediate(previous);
    GetTransform()->SetParent(target->GetTransform(), true);
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    // The picture is taken from the renderer before the renderer is destroyed.
    if (engine::Image* image = m_sprite.Get(); image && renderer) image->SetSprite(renderer->GetSprite());
    if (renderer) engine::Object::Destroy(renderer);
    if (auto* collider = GetComponent<engine::BoxCollider2D>()) engine::Object::Destroy(collider);
}

void DraggableItem::DestroyAll() {
    for (DraggableItem* copy : engine::GameObject::FindObjectsOfType<DraggableItem>(true)) {
        // A discarded copy is already hidden and goes at the end of the frame.
        if (copy->GetGameObject()->ActiveSelf()) engine::Object::DestroyImmediate(copy->GetGameObject());
    }
    live_ = nullptr;
}

void DraggableItem::Discard(engine::GameObject* copy) {
    if (!copy) return;
    // live_ is cleared before the copy is deactivated, and only if it names this copy, so
    // discarding an older copy does not lose a newer one.
    if (DraggableItem* item = copy->GetComponent<DraggableItem>(); item && live_.Get() == item) live_ = nullptr;
    copy->SetActive(false);
    engine::Object::Destroy(copy);
}

void DraggableItem::OnDisable() {
    if (const SceneHooks::Hooks* hooks = SceneHooks::Active(); hooks && hooks->copyDisabled)
        hooks->copyDisabled(Name());
}

void DraggableItem::OnDestroy() {
    // Destruction can come after a newer copy has woken: if A is discarded and B then sets live_,
    // A's OnDestroy finds B there and must leave it.
    if (live_.Get() == this) live_ = nullptr;
}

}  // namespace com::Merrowin::BakeryArrangement
