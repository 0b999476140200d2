/*
 * Lets an ingredient be dragged and dropped, driven by the events of a pointer relay that it
 * listens to while enabled. A press hides the tutorial pointer and starts the hold, drags move the
 * carried object, and a release looks for the nearest target and either snaps the object there or
 * shakes the scene and resets the position. Scene hooks are told of the press, of a successful
 * placement and of the end of the release.
 */
#include "activity_framework/drag_drop/ItemDragHandler.h"

#include <string>

#include "activity_framework/phases/GameController.h"
#include "activity_framework/drag_drop/MerrowinDrag.h"
#include "activity_framework/SceneHooks.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "activity_framework/drag_drop/PointerWorld.h"
#include "activity_framework/drag_drop/Snap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/pages/ManagerFactory.h"

namespace com::Merrowin::Core::Example {

namespace {

using Events::MerrowinDrag;

const SceneHooks::Hooks* Hooks() { return SceneHooks::Active(); }

void TogglePointer(bool show) {
    if (TutorialController* tutorial = TutorialController::Instance()) tutorial->TogglePointer(show);
}

}  // namespace

void ItemDragHandler::Awake() { startingPos = GetTransform()->Position(); }

void ItemDragHandler::OnEnable() {
    // A relay set in the scene wins over the one on this object. The choice is stored so that
    // OnDisable unsubscribes from the same relay.
    MerrowinDrag* relay = m_Drag ? m_Drag.Get() : GetComponent<MerrowinDrag>();
    if (!relay) return;
    m_Drag = relay;
    relay->OnDownPointer().Add(this, &ItemDragHandler::OnPointerDown);
    // OnRelayUp forwards to the virtual OnPointerUp, so a derived class's release runs without a
    // subscription of its own.
    relay->OnUpPointer().Add(this, &ItemDragHandler::OnRelayUp);
    relay->OnDragPointer().Add(this, &ItemDragHandler::OnDrag);
}

void ItemDragHandler::OnDisable() {
    MerrowinDrag* relay = m_Drag.Get();
    if (!relay) return;
    relay->OnDownPointer().Remove(this, &ItemDragHandler::OnPointerDown);
    relay->OnUpPointer().Remove(this, &ItemDragHandler::OnRelayUp);
    relay->OnDragPointer().Remove(this, &ItemDragHandler::OnDrag);
}

void ItemDragHandler::ResetPosition() { GetTransform()->SetPosition(startingPos); }

void ItemDragHandler::SetClosestDistanceTarget() {
    // The last target is kept when the search finds none; the hold ends in both cases.
    if (engine::GameObject* nearest = Utils::Snap::Nearest(snapPositions, Utils::PointerWorld::Point())) {
        closestDistance = nearest;
    }
    isBeingHeld = false;
}

void ItemDragHandler::OnPointerDown(engine::GameObject* /*carried*/) {
    // The hook runs before isBeingHeld is set, so it sees the handler as not yet held by this
    // press.
    if (const SceneHooks::Hooks* hooks = Hooks(); hooks && hooks->ingredientTaken) hooks->ingredientTaken(*this);
    TogglePointer(false);
    isBeingHeld = true;
}

void ItemDragHandler::OnDrag(engine::GameObject* carried) {
    if (!isBeingHeld || !carried) return;
    const engine::Vector3 point = Utils::PointerWorld::Point();
    carried->GetTransform()->SetPosition({point.x, point.y, 0.0f});
}

void ItemDragHandler::OnPointerUp(engine::GameObject* carried) {
    if (!carried) return;
    TogglePointer(true);
    // This has to precede the distance test, because it refreshes closestDistance for the current
    // finger position.
    SetClosestDistanceTarget();
    engine::GameObject* target = closestDistance.Get();
    // World positions are compared here: 1.5 across and 1.0 up lies within kSnapDistance, while
    // 2.5 across does not.
    if (target &&
        Utils::Snap::CanSnap(carried->GetTransform()->Position(), target->GetTransform()->Position(), kSnapDistance)) {
        if (auto* audio = Kestrelwood::Common::ManagerFactory::Get<MerrowinAudioController>()) audio->PlayDropSound();
        Utils::Snap::SnapTo(carried->GetTransform(), target->GetTransform());
        if (const SceneHooks::Hooks* hooks = Hooks(); hooks && hooks->ingredientPlaced)
            hooks->ingredientPlaced(*carried);
    } else {
        if (GameController* game = GameController::Instance()) game->PlayShakeEffect();
        // The way back leads to the position taken in Awake, or to a later one given through
        // SetStartPos.
        ResetPosition();
    }
    // This runs after a hit and after a miss, and on a hit it follows ingredientPlaced.
    if (const SceneHooks::Hooks* hooks = Hooks(); hooks && hooks->ingredientReleased) hooks->ingredientReleased();
}

}  // namespace com::Merrowin::Core::Example
