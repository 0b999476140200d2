#pragma once

#include "activity_framework/game_menus/ScrollLockableMenuController.h"

// The kids room's category menu: the framework's scroll-lockable menu, which in this scene opens the
// categories one by one as they are used and offers Done after the last.
class KidsRoomMenuController : public com::Merrowin::Core::ScrollLockableMenuController {};
