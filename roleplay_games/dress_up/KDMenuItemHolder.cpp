/*
 * Adds the boy's scroll limit to a category click and starts the drag demonstration for the
 * matching category.
 */
#include "roleplay_games/dress_up/KDMenuItemHolder.h"

#include "roleplay_games/dress_up/KDGameController.h"
#include "roleplay_games/dress_up/KDTutorialController.h"

void KDMenuItemHolder::OnMenuItemClick() {
    MenuItemHolder::OnMenuItemClick();
    if (auto* game = com::Merrowin::Core::KDGameController::instance.Get()) game->ApplyScrollLimit(CategoryName());
}

void KDMenuItemHolder::PlayTutorial() {
    KDTutorialController* tutorial = KDTutorialController::controller.Get();
    // Calling back() on an empty list is undefined, so an empty one ends here.
    if (!tutorial || tutorial->ClickTutorialDoneList.empty()) return;
    if (tutorial->ClickTutorialDoneList.back() == CategoryName()) tutorial->StartDragAnim();
}
