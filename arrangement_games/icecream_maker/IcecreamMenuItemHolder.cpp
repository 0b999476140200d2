/*
 * Starts the drag animation when this button's category equals the tutorial's last done entry;
 * without a tutorial or entries, nothing plays.
 */
#include "arrangement_games/icecream_maker/IcecreamMenuItemHolder.h"

#include "activity_framework/tutorial/MenuTutorialController.h"

void IcecreamMenuItemHolder::PlayTutorial() {
    MenuTutorialController* tutorial = MenuTutorialController::instance.Get();
    if (!tutorial || tutorial->ClickTutorialDoneList.empty()) return;
    if (CategoryName() == tutorial->ClickTutorialDoneList.back()) tutorial->StartDragAnim();
}
