/*
 * Offers Done one frame after the start and guides the child to it when the tutorial is on. In
 * that case the tutorial button stays untouched until Done is pressed, when OnDone hides the
 * pointer and shows the button. Ending the phase takes its listener off the overlay.
 */
#include "activity_framework/phases/PlaceholderPhase.h"

#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "engine/core/Wait.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/constants/MerrowinGameConstants.h"

using com::Merrowin::Core::GameHUDManager;

void PlaceholderPhase::Start() { StartCoroutine(OfferDone()); }

void PlaceholderPhase::EndPhase() {
    if (auto* hud = GameHUDManager::SP.Get()) hud->RemoveDoneButtonListener(this, &PlaceholderPhase::OnDone);
    Phase::EndPhase();
}

engine::Routine PlaceholderPhase::OfferDone() {
    co_await engine::Wait::NextFrame();
    engine::PlayerPrefs::SetInt(MerrowinGameConstants::IS_SUB_MENU, 0);
    auto* hud = GameHUDManager::SP.Get();
    if (!hud) co_return;
    // Removing first keeps a single registration, so one press runs OnDone once.
    hud->RemoveDoneButtonListener(this, &PlaceholderPhase::OnDone);
    hud->AddOnDoneClickedListener(this, &PlaceholderPhase::OnDone);
    hud->SetActiveDoneButton(true);
    auto* tutorial = TutorialController::Instance();
    if (!tutorial || !tutorial->IsTutorialOn()) {
        hud->SetActiveTutorialButton(true);
        co_return;
    }
    // The path is set before the pointer is shown; without a target object the pointer is switched
    // on with its path unchanged.
    if (hud->TargetPointerobject) tutorial->SetPath(pointFrom.Get(), hud->TargetPointerobject->GetTransform());
    tutorial->TogglePointer(true);
}

void PlaceholderPhase::OnDone() {
    if (auto* tutorial = TutorialController::Instance()) tutorial->TogglePointer(false);
    if (auto* hud = GameHUDManager::SP.Get()) hud->SetActiveTutorialButton(true);
}
