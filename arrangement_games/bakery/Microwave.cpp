/*
 * Runs the oven step of a bake: entering it reports the bound element to the creation phase and
 * shows the oven and heart, and leaving it resets the animator flag, hides the heart and overlay
 * and switches the whole object off.
 */
#include "arrangement_games/bakery/Microwave.h"

#include "activity_framework/tutorial/TutorialController.h"
#include "arrangement_games/bakery/BakeryGameController.h"
#include "arrangement_games/bakery/CreationPhase.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

void Microwave::OnStateStart() {
    State::OnStateStart();
    BindElement()->ToggleCollider(true);
    // A creation phase set in the scene wins over the shared instance; with neither, the step
    // still starts, only without the report.
    if (auto* making =
            creationPhase ? creationPhase.Get() : com::Merrowin::Core::Example::CreationPhase::Instance.Get())
        making->OnClick_Microwave(element.Get());
    if (OvenObj) OvenObj->SetActive(true);
    if (HeartEffect) HeartEffect->SetActive(true);
    // The tutorial is looked up when the delay ends, so one that has gone by then is skipped.
    Invoke("HideHand", kHandHideSeconds, [] {
        if (TutorialController* tutorial = TutorialController::Instance()) tutorial->TogglePointer(false);
    });
}

void Microwave::OnChangeState() {
    if (auto* clips = element ? element->animtor.Get() : nullptr) clips->SetBool("On", false);
    if (HeartEffect) HeartEffect->SetActive(false);
    if (auto* baker = BakeryGameController::instance.Get(); baker && baker->ovenOverlay)
        baker->ovenOverlay->SetActive(false);
    GetGameObject()->SetActive(false);
}

void Microwave::SetDoorOpen(bool open) {
    if (OpenDoor) OpenDoor->SetActive(open);
    if (CloseDoor) CloseDoor->SetActive(!open);
}
