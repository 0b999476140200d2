/*
 * Lets an offered part be dragged as a copy while the original stays in the panel. OnBeginDrag
 * makes the copy with the original's tag and sprite, OnDrag moves it and OnEndDrag destroys it.
 * Slots are reached through the controller object's BodypartManager, by matching tags, to show
 * hints and play the part's name. The flag isbodytext marks that the hints of the running drag are
 * already on.
 */
#include "learning_games/body_parts/Dragbodyparts.h"

#include "engine/events/PointerEventData.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "learning_games/body_parts/BodyPartTable.h"
#include "learning_games/body_parts/BodypartManager.h"
#include "learning_games/body_parts/Objectrevils.h"

void Dragbodyparts::FindController() { Parts = engine::GameObject::Find(kControllerName); }

// Looks the controller up again on each call and does nothing if it is absent. Empty entries are
// skipped; a part tagged Ear reaches just the slots tagged Ear.
template <class F>
void Dragbodyparts::ForEachSlotOfMyTag(F&& each) {
    FindController();
    auto* controller = Parts ? Parts->GetComponent<BodypartManager>() : nullptr;
    if (!controller) return;
    for (const auto& slot : controller->parts) {
        if (slot && slot->GetGameObject()->CompareTag(GetGameObject()->Tag())) each(*slot);
    }
}

void Dragbodyparts::OnPointerDown(engine::PointerEventData&) {
    ForEachSlotOfMyTag([](Objectrevils& slot) { slot.PlayName(); });
}

void Dragbodyparts::OnBeginDrag(engine::PointerEventData& eventData) {
    FindController();
    auto* canvas = FindInParents<engine::Canvas>(GetGameObject());
    // With no canvas above the part no copy is made; the later handlers test m_DraggingIcon and
    // cope with that.
    if (!canvas) return;
    engine::GameObject* icon = engine::RectTransform::CreateObject(kIconName, canvas->GetTransform(), false);
    icon->GetTransform()->SetAsLastSibling();
    icon->SetTag(GetGameObject()->Tag());
    icon->AddComponent<engine::BoxCollider2D>()->SetSize({BodyPartTable::kIconCollider, BodyPartTable::kIconCollider});
    // Kinematic, so the copy is placed by SetDraggedPosition and not pulled by gravity.
    icon->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::Rigidbody2D::BodyType::Kinematic);
    auto* image = icon->AddComponent<engine::Image>();
    if (auto* picture = SelectObject ? SelectObject->GetComponent<engine::Image>() : nullptr) {
        image->SetSprite(picture->GetSprite());
    }
    image->SetNativeSize();
    // The copy rides under the finger without taking its events.
    image->SetRaycastTarget(false);
    icon->SetActive(true);
    m_DraggingIcon = icon;
    m_DraggingPlane = dragOnSurfaces ? engine::RectTransform::Of(GetGameObject())
                                     : engine::RectTransform::Of(canvas->GetGameObject());
    SetDraggedPosition(eventData);
}

void Dragbodyparts::SetDraggedPosition(const engine::PointerEventData& eventData) {
    // With dragOnSurfaces the copy takes the plane of whatever the pointer is over, and keeps the
    // last plane when there is nothing under it.
    if (dragOnSurfaces && eventData.pointerEnter) {
        if (auto* surface = engine::RectTransform::Of(eventData.pointerEnter.Get())) m_DraggingPlane = surface;
    }
    engine::RectTransform* plane = m_DraggingPlane.Get();
    if (!plane || !m_DraggingIcon) return;
    const engine::Vector2 local =
        engine::RectTransform::ScreenPointToLocalPoint(*plane, eventData.position, eventData.pressEventCamera.Get());
    engine::Transform* icon = m_DraggingIcon->GetTransform();
    icon->SetPosition(plane->TransformPoint({local.x, local.y, 0}));
    icon->SetEulerAngles(plane->EulerAngles());
}

void Dragbodyparts::OnDrag(engine::PointerEventData& eventData) {
    if (m_DraggingIcon) SetDraggedPosition(eventData);
    // OnDrag runs repeatedly, so this lets the hints and the spoken name start once per drag.
    if (isbodytext) return;
    isbodytext = true;
    showingHints_ = true;
    ForEachSlotOfMyTag([](Objectrevils& slot) {
        if (engine::GameObject* hint = slot.Hint()) hint->SetActive(true);
        slot.PlayName();
    });
}

void Dragbodyparts::OnEndDrag(engine::PointerEventData&) {
    if (m_DraggingIcon) engine::Object::Destroy(m_DraggingIcon.Get());
    m_DraggingIcon = nullptr;
    showingHints_ = false;
    if (!isbodytext) return;
    isbodytext = false;
    ForEachSlotOfMyTag([](Objectrevils& slot) {
        if (engine::GameObject* hint = slot.Hint()) hint->SetActive(false);
        // A filled slot gets this call here, after the drag has ended and the copy has been let
        // go.
        if (slot.iscompleted) slot.disableOptionPrefabs();
    });
}

void Dragbodyparts::OnDestroy() {
    if (m_DraggingIcon) engine::Object::Destroy(m_DraggingIcon.Get());
    // A drag cut short by leaving the scene never ends; the flag is class-wide and would mute the next visit.
    if (showingHints_) isbodytext = false;
}
