/*
 * Links a draggable item to its pointer relay and to the game's state machine. Start records the
 * resting position and subscribes; press, drag and release then arrive as relay events, and
 * isBeingHeld lets a drag through only after a press. A release picks the nearest target and asks
 * Accepted, which tests the distance first and the machine second. A refusal at either test sends
 * the item back to startingPos.
 */
#include "activity_framework/drag_drop/DropItem.h"

#include "activity_framework/phases/GameController.h"
#include "activity_framework/state_machine/GameStateManager.h"
#include "activity_framework/drag_drop/MerrowinDrag.h"
#include "activity_framework/drag_drop/PointerWorld.h"
#include "activity_framework/drag_drop/Snap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace com::Merrowin::Events {

void DropItem::Start() {
    startingPos = GetTransform()->Position();
    m_Drag = GetComponent<MerrowinDrag>();
    MerrowinDrag* relay = m_Drag.Get();
    if (!relay) return;
    relay->OnDownPointer().Add(this, &DropItem::OnPointerDown);
    relay->OnUpPointer().Add(this, &DropItem::OnPointerUp);
    relay->OnDragPointer().Add(this, &DropItem::OnDrag);
}

void DropItem::OnDestroy() {
    // The relay stored by Start is the one subscribed to; leaving its listeners in place would let
    // it call an item that is gone.
    MerrowinDrag* relay = m_Drag.Get();
    if (!relay) return;
    relay->OnDownPointer().Remove(this, &DropItem::OnPointerDown);
    relay->OnUpPointer().Remove(this, &DropItem::OnPointerUp);
    relay->OnDragPointer().Remove(this, &DropItem::OnDrag);
}

void DropItem::OnPointerDown(engine::GameObject* /*carried*/) { isBeingHeld = true; }

void DropItem::OnDrag(engine::GameObject* carried) {
    if (!isBeingHeld || !carried) return;
    const engine::Vector3 point = Utils::PointerWorld::Point();
    // The position is set in local space, the same space Accepted measures in.
    carried->GetTransform()->SetLocalPosition({point.x, point.y, 0.0f});
}

void DropItem::OnPointerUp(engine::GameObject* carried) {
    // With no nearest target the previous closestDistance stays and is the one tested.
    if (engine::GameObject* nearest = Utils::Snap::Nearest(snapPositions, Utils::PointerWorld::Point())) {
        closestDistance = nearest;
    }
    isBeingHeld = false;
    if (carried && Accepted(carried)) return;
    GetTransform()->SetPosition(startingPos);
}

bool DropItem::Accepted(engine::GameObject* carried) {
    engine::GameObject* target = closestDistance.Get();
    if (!target ||
        !Utils::Snap::CanSnap(carried->GetTransform()->LocalPosition(), target->GetTransform()->LocalPosition())) {
        return false;
    }
    Core::GameController* game = Core::GameController::Instance();
    GameStateManager* machine = game ? game->gameStateManager.Get() : nullptr;
    if (!machine) {
        engine::Log::Error("DropItem: no state machine takes the drop of " + Name());
        return false;
    }
    // The machine refuses a drop when no step is current (after the last one).
    if (!machine->CanTransit(Name())) return false;
    // The snap waits for the machine's consent, so a refused item is never moved onto the target;
    // the step changes last.
    Utils::Snap::SnapTo(GetTransform(), target->GetTransform());
    machine->ChengeToNextState();
    return true;
}

}  // namespace com::Merrowin::Events
