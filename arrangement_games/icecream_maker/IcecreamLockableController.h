#pragma once

#include "activity_framework/game_menus/CommonLockableController.h"

// The ice-cream maker's category menu: the categories open in play order and Done is offered once all
// were used.
class IcecreamLockableController : public CommonLockableController {};
