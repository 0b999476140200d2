#pragma once

#include "ui/popups/ConfirmTutorialPopup.h"

// The vehicle-wash game's tutorial confirmation.
class VehicleWashConfirmTutorialPopup : public ConfirmTutorialPopup {};
