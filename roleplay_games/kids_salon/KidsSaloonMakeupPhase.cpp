#include "roleplay_games/kids_salon/KidsSaloonMakeupPhase.h"

#include "roleplay_games/kids_salon/KidsSaloonMenuController.h"
#include "roleplay_games/kids_salon/ZoomInAndOut.h"

void KidsSaloonMakeupPhase::StartPhase() {
    KidsSaloonCommonPhase::StartPhase();
    if (KidsSaloonMenuController* menu = KidsSaloonMenuController::instance.Get()) menu->Initialize();
}

void KidsSaloonMakeupPhase::EndPhase() {
    // The styled kid leaves the menu behind and is seen whole.
    if (ZoomInAndOut* zoom = ZoomInAndOut::instance.Get()) zoom->ZoomOutForDone();
    KidsSaloonCommonPhase::EndPhase();
}
