#pragma once

#include "foundation/singletons/FabloBehaviourSingleton.h"

// The child's level and the stars collected towards the next one, in the encrypted preferences. Level L
// rises when its stars reach 25 x L; the stars then start again at 0 (a surplus is not carried over). At the
// top level the stars keep growing.
class LevelTrackerManager : public FabloBehaviourSingleton<LevelTrackerManager> {
public:
    static constexpr const char* kPlayerLevelKey = "PlayerLevel";
    static constexpr const char* kPlayerStarKey = "PlayerStar";
    static constexpr int kFirstLevel = 1;
    static constexpr int kMaxLevel = 250;
    static constexpr int kStarsPerLevel = 25;

    // A stored level outside 1..250 or a negative star count is put right, with one log line.
    int GetPlayerLevel();
    int GetPlayerStar();
    // Stores the next level and answers true while the level is below the top.
    bool UpgradePlayerLevel();
    void AddPlayerStar(int star);
};
