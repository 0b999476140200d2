#include "ui/popups/ConfirmTutorialPopup.h"

// The menu tutorial (MenuTutorialController) starts here once the menus have one.
void ConfirmTutorialPopup::OnClick_Yes() {
    PlayClickSound();
    Close();
}

void ConfirmTutorialPopup::OnClick_No() {
    PlayClickSound();
    Close();
}
