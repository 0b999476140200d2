/*
 * Both answers play the click sound and close the popup; Yes also starts the menu tutorial when
 * its controller exists.
 */
#include "ui/popups/ConfirmTutorialPopup.h"

#include "activity_framework/tutorial/MenuTutorialController.h"

void ConfirmTutorialPopup::OnClick_Yes() {
    PlayClickSound();
    if (MenuTutorialController::instance) MenuTutorialController::instance->StartTutorial();
    Close();
}

void ConfirmTutorialPopup::OnClick_No() {
    PlayClickSound();
    Close();
}
