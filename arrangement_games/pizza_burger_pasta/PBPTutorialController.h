#pragma once

#include "activity_framework/tutorial/MenuTutorialController.h"

// The cook's hand; its tutorial button only opens the play-tutorial popup.
class PBPTutorialController : public MenuTutorialController {};
