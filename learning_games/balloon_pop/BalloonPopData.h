#pragma once

#include "activity_framework/ActivityScene.h"

// Balloon pop's place in the app and how its screen looks. The game's own tuning joins this table when the
// game is built; until then the scene is the placeholder in the game's colours.
struct BalloonPopData {
    static constexpr const char* kActivityId = "balloonpop";
    static constexpr ActivityScene::Look kLook{{0.62f, 0.84f, 0.98f, 1}, "\xF0\x9F\x8E\x88"};  // sky, a balloon
};
