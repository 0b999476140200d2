/*
 * Picks the target the demonstrating hand moves to and drops targets as categories get used.
 * StartDragAnim fills the working list once and then always aims at its front entry;
 * ChangeTutorialPath shortens that list, so the next demonstration starts at the following target.
 */
#include "roleplay_games/dress_up/KDTutorialController.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "roleplay_games/dress_up/KDGameController.h"

void KDTutorialController::OnEnable() {
    MenuTutorialController::OnEnable();
    controller = this;
}

void KDTutorialController::StartDragAnim() {
    // FirstTime keeps a list that has been used up from being filled again. The scene's list is
    // copied, so erasing targets leaves it whole.
    if (placementPositionsSet.empty() && !FirstTime) {
        const auto* game = com::Merrowin::Core::KDGameController::instance.Get();
        const bool girl = game && game->SelectedItemId() == 1;
        placementPositionsSet = girl ? Girl_TutorialPlacements : Boy_TutorialPlacements;
        FirstTime = true;
    }
    if (placementPositionsSet.empty() || !fromPos || !placementPositionsSet.front()) return;
    SetPath(fromPos.Get(), placementPositionsSet.front().Get());
}

void KDTutorialController::ChangeTutorialPath(const std::string& category) {
    if (std::find(TotalMenuItemsString.begin(), TotalMenuItemsString.end(), category) != TotalMenuItemsString.end())
        return;
    TotalMenuItemsString.push_back(category);
    if (!placementPositionsSet.empty()) placementPositionsSet.erase(placementPositionsSet.begin());
}
