/*
 * Ties the shared picker to this game by finding its row under the controller's scene name and
 * keeping the chosen flag on the controller.
 */
#include "arrangement_games/kids_music/KidsMusicSelectionPhase.h"

#include "activity_framework/variant_selection/VariantSelectionTable.h"
#include "arrangement_games/kids_music/KidsMusicGameController.h"

namespace com::Merrowin::KidsMusic {

KidsMusicSelectionPhase::KidsMusicSelectionPhase() {
    row = VariantSelectionTable::Find(KidsMusicGameController::kSceneName);
}

bool KidsMusicSelectionPhase::IsChosen() const {
    const auto* game = KidsMusicGameController::instance.Get();
    // With no controller the choice counts as made, since MarkChosen would have nowhere to record
    // it.
    return !game || game->SubmenuClicked;
}

void KidsMusicSelectionPhase::MarkChosen() {
    if (auto* game = KidsMusicGameController::instance.Get()) game->SubmenuClicked = true;
}

}  // namespace com::Merrowin::KidsMusic
