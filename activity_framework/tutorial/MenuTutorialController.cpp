/*
 * Lets a menu flip the tutorial hand, hide it, or send it along the drag path, on top of the base
 * class's pointer and path handling. CanShow gates only the drag, not StartTutorial.
 */
#include "activity_framework/tutorial/MenuTutorialController.h"

#include "engine/core/GameObject.h"
#include "ui/popups/DialogBoxController.h"

void MenuTutorialController::OnTutorialButtonCLick() {
    if (DialogBoxController::Instance) DialogBoxController::Instance->OpenTutorialPopup();
}

void MenuTutorialController::StartTutorial() {
    if (!pointer) return;
    const bool show = !pointer->ActiveSelf();
    pointer->SetActive(show);
    isTutorialOn = show;
}

void MenuTutorialController::StartDragAnim() {
    if (fromPos && toPos && CanShow) SetPath(fromPos.Get(), toPos.Get());
}

void MenuTutorialController::CanShowTutorial(bool value) {
    CanShow = value;
    if (pointer) pointer->SetActive(false);
}

void MenuTutorialController::OnEnable() {
    TutorialController::OnEnable();
    CanShow = true;
    // Null when the scene's tutorial instance is of another type.
    instance = dynamic_cast<MenuTutorialController*>(TutorialController::Instance());
}
