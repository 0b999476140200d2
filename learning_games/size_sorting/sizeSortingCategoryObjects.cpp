/*
 * Turns the drag events of one copy into its scale, its sounds and its flight into the basket. A
 * held copy swells and a release shrinks it back; a right drop runs a tween sequence that ends in
 * Settled, which locks the copy and reports to the controller. Two flags, settling_ during the
 * flight and hasReachedDestination after it, keep late drag events from disturbing the scale. The
 * controller's interaction and basket flags are written directly from here.
 */
#include "learning_games/size_sorting/sizeSortingCategoryObjects.h"

#include "activity_framework/finish_screen/Talker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "learning_games/shell/CanvasDrag.h"
#include "learning_games/size_sorting/SizeSoringBoogie.h"
#include "learning_games/size_sorting/SizeSortingManager.h"
#include "learning_games/size_sorting/SizeSortingTable.h"
#include "ui/audio/AudioController.h"
#include "ui/particles/ParticleController.h"

using Tuning = SizeSortingTable;

float sizeSortingCategoryObjects::BaseScale() const { return Tuning::BaseScale(currentObjectCat); }

void sizeSortingCategoryObjects::SetScale(float scale) { GetTransform()->SetLocalScale({scale, scale, scale}); }

// Connects the drag events to the handlers. Each handler holds a Ref, so an event that comes after
// the copy is destroyed does nothing. Note the pairing: OnMouseUpCalled is the general release,
// while onPointerUp leads to the wrong drop.
void sizeSortingCategoryObjects::Start() {
    const engine::Ref<sizeSortingCategoryObjects> self(this);
    const auto interacted = [self] {
        if (self && self->objectDroppingManager) self->objectDroppingManager->isUserInteracted = true;
    };
    if (CanvasDrag* drag = canvasDrag.Get()) {
        drag->OnCanvasClicked.Add(interacted);
        drag->OnMovingWithMouse.Add([self] {
            if (self) self->OnDragFrame();
        });
        drag->OnMouseUpCalled.Add([self] {
            if (self) self->OnRelease();
        });
        drag->onPointerUp.Add([self] {
            if (self) self->OnWrongDrop();
        });
        drag->targetReached.Add([self] {
            if (self) self->OnRightDrop();
        });
    }
    if (button) button->OnClick().Add(interacted);
}

void sizeSortingCategoryObjects::OnDragFrame() {
    if (objectDroppingManager) objectDroppingManager->isUserInteracted = true;
    // Set from the base scale, not added to the current one, so repeated frames don't make the
    // copy grow: a BIG copy is held at 1.05 + 0.2 = 1.25.
    if (!hasReachedDestination) SetScale(BaseScale() + Tuning::kHeldSwell);
}

void sizeSortingCategoryObjects::OnRelease() {
    SizeSortingManager* manager = objectDroppingManager.Get();
    if (manager) {
        manager->StopAudios();
        manager->BlockNextButtonForARelease();
        manager->ResetBoggies();
    }
    // A right drop may have begun before this handler runs in the same frame; going back to the
    // base scale then would disturb the running shrink.
    if (!hasReachedDestination && !settling_) SetScale(BaseScale());
}

void sizeSortingCategoryObjects::OnWrongDrop() {
    SizeSortingManager* manager = objectDroppingManager.Get();
    if (!manager) return;
    // Also set when a copy settles, so this flag alone does not tell a right drop from a wrong
    // one.
    manager->IsReachedBasket = true;
    manager->ResetBoggies();
    manager->isUserInteracted = true;
    manager->StopAudios();
    Talker::Instance()->PlayRandomInCorrectSound();
}

void sizeSortingCategoryObjects::OnRightDrop() {
    SizeSortingManager* manager = objectDroppingManager.Get();
    if (!manager) return;
    // Raised before anything else, so a release handled during the drop leaves the scale to the
    // tween.
    settling_ = true;
    // The release in this frame resets the baskets anyway; the slot is read at their resting size.
    manager->ResetBoggies();
    manager->OnDropStart();
    Settle();
}

void sizeSortingCategoryObjects::Settle() {
    SizeSortingManager* manager = objectDroppingManager.Get();
    const engine::Transform* slot = placePos.Get();
    // Without a slot there is nowhere to fly to, so the copy settles at once and the controller
    // still gets its report.
    if (!manager || !slot) {
        Settled();
        return;
    }
    const float h = Tuning::SettledHeight(manager->categoryCount, currentObjectCat);
    const engine::Vector3 at = slot->Position();
    engine::Transform* self = GetTransform();
    const engine::Ref<sizeSortingCategoryObjects> ref(this);
    auto sequence = engine::TweenManager::Current().CreateSequence();
    // Turn, shrink and rise start together. For a BIG copy of category 0 the settled height is 1,
    // so it rises to 3 units above the slot by 0.4 s and sinks to 1 unit above it by 0.8 s; the
    // turn and shrink end at 0.5 s, early in the descent.
    sequence.Insert(0, engine::TransformTweens::Rotate(self, slot->EulerAngles(), Tuning::kSettleTurnSeconds));
    sequence.Insert(0, engine::TransformTweens::Scale(self, Tuning::kSettledScale, Tuning::kSettleTurnSeconds));
    sequence.Insert(
        0, engine::TransformTweens::Move(self, {at.x, at.y + h + Tuning::kSettleLift, 0}, Tuning::kSettleMoveSeconds));
    auto down = engine::TransformTweens::Move(self, {at.x, at.y + h, 0}, Tuning::kSettleMoveSeconds);
    down.OnStart([ref] {
        if (!ref) return;
        ref->SortAbove();
        if (ref->boogie && ref->boogie->objectDropPos)
            ref->GetTransform()->SetParent(ref->boogie->objectDropPos.Get(), true);
    });
    down.OnComplete([ref] {
        if (ref) ref->Settled();
    });
    sequence.Insert(Tuning::kSettleMoveSeconds, down);
    // The moves set world positions, so under a parent the local depth could drift from 0; each
    // update puts the copy back into its parent's plane.
    sequence.OnUpdate([ref] {
        if (!ref) return;
        engine::Vector3 local = ref->GetTransform()->LocalPosition();
        local.z = 0;
        ref->GetTransform()->SetLocalPosition(local);
    });
    sequence.SetTarget(self);
    settle_ = sequence;
}

// Lifts the picture through the canvas on the first child, and does nothing if either is missing.
// The order is computed afresh, not increased, so calling this at the start of the descent and
// again in Settled gives the same result. If the picture's canvas is its own root, the base is 0.
void sizeSortingCategoryObjects::SortAbove() {
    if (GetTransform()->ChildCount() == 0) return;
    auto* canvas = GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::Canvas>();
    if (!canvas) return;
    // Counted from the scene's canvas, which other art of the scene shares.
    const engine::Canvas* root = canvas->RootCanvas();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder((root && root != canvas ? root->SortingOrder() : 0) + Tuning::kSettledSortingOrder);
}

// The end of a right drop, reached from the tween or directly when there is no slot. Running
// sounds are stopped before "Correct" is triggered, or it would be cut off as well.
// hasReachedDestination is raised before settling_ falls, so one of the two guards holds
// throughout. The controller is told last, when the copy is locked and its sequence ended.
void sizeSortingCategoryObjects::Settled() {
    SortAbove();
    SizeSortingManager* manager = objectDroppingManager.Get();
    if (manager) manager->StopAudios();
    if (ParticleController* effects = ParticleController::Instance())
        effects->OnTargetReached(GetTransform()->Position());
    if (manager && manager->_audioController) manager->_audioController->TriggerAudio("Correct");
    if (manager) manager->IsReachedBasket = true;
    if (canvasDrag) canvasDrag->SetEnabled(false);
    hasReachedDestination = true;
    settling_ = false;
    if (manager) manager->ResetBoggies();
    settle_.Kill();
    if (manager) manager->OnObjectSettled();
}
