#pragma once

#include "ui/popups/ConfirmTutorialPopup.h"

// The pizza-burger-pasta game's tutorial confirmation.
class PBPConfirmTutorialPopup : public ConfirmTutorialPopup {};
