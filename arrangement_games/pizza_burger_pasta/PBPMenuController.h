#pragma once

#include "activity_framework/game_menus/CommonLockableController.h"

// The cook's ingredient menu: the guided order, each used category opening the next.
class PBPMenuController : public CommonLockableController {};
