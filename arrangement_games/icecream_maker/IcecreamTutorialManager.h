#pragma once

#include "activity_framework/tutorial/MenuTutorialController.h"

// The ice-cream maker's tutorial: the menu's hand and its drag demonstration.
class IcecreamTutorialManager : public MenuTutorialController {};
