/*
 * Starts the drag hint when this button's category is the last in ClickTutorialDoneList; without a
 * tutorial or entries, nothing happens.
 */
#include "arrangement_games/flower_shop/FlowerMenuItemHolder.h"

#include "activity_framework/tutorial/MenuTutorialController.h"

void FlowerMenuItemHolder::PlayTutorial() {
    MenuTutorialController* tutorial = MenuTutorialController::instance.Get();
    if (!tutorial || tutorial->ClickTutorialDoneList.empty()) return;
    if (CategoryName() == tutorial->ClickTutorialDoneList.back()) tutorial->StartDragAnim();
}
