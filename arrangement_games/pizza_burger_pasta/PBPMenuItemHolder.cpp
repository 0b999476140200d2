/*
 * Lets the drag hint start only for the category at the end of the tutorial's click list; an empty
 * list starts none.
 */
#include "arrangement_games/pizza_burger_pasta/PBPMenuItemHolder.h"

#include "activity_framework/tutorial/MenuTutorialController.h"

void PBPMenuItemHolder::PlayTutorial() {
    MenuTutorialController* tutorial = MenuTutorialController::instance.Get();
    if (!tutorial || tutorial->ClickTutorialDoneList.empty()) return;
    if (CategoryName() == tutorial->ClickTutorialDoneList.back()) tutorial->StartDragAnim();
}
