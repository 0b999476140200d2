#pragma once

#include "activity_framework/game_menus/CommonLockableController.h"

// The party's category menu: the common guided order, which opens the categories one by one as they are
// used and, in this scene, offers Done at once after the last.
class BirthdayPartyMenuController : public CommonLockableController {};
