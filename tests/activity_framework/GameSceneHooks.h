#pragma once

#include "activity_framework/SceneHooks.h"
#include "arrangement_games/ArrangementGamesCatalog.h"
#include "roleplay_games/RoleplayGamesCatalog.h"
#include "ui/scenery/MoveGameObjectsForAds.h"

namespace testsupport {

// The games' calls as the app's catalogs register them, for the life of a fixture; forgotten after, so
// the next test starts with none.
class GameSceneHooks {
public:
    GameSceneHooks() {
        ArrangementGamesCatalog::RegisterSceneHooks();
        RoleplayGamesCatalog::RegisterSceneHooks();
    }
    ~GameSceneHooks() {
        com::Merrowin::Core::SceneHooks::Clear();
        MoveGameObjectsForAds::ClearMoves();
    }
    GameSceneHooks(const GameSceneHooks&) = delete;
    GameSceneHooks& operator=(const GameSceneHooks&) = delete;
};

}  // namespace testsupport
