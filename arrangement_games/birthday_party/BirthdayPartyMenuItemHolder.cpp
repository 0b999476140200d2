/*
 * Starts the drag animation when the tutorial's latest finished tap was on this button's category;
 * an empty list is ruled out before back() reads it.
 */
#include "arrangement_games/birthday_party/BirthdayPartyMenuItemHolder.h"

#include "activity_framework/tutorial/MenuTutorialController.h"

void BirthdayPartyMenuItemHolder::PlayTutorial() {
    MenuTutorialController* tutorial = MenuTutorialController::instance.Get();
    if (!tutorial || tutorial->ClickTutorialDoneList.empty()) return;
    if (tutorial->ClickTutorialDoneList.back() == CategoryName()) tutorial->StartDragAnim();
}
