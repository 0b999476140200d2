/*
 * Stores a level and a star count in encrypted preferences and raises the level when enough stars
 * are collected. Every change starts from the getters, which first repair an out-of-range stored
 * value, so the arithmetic works on valid numbers.
 */
#include "foundation/progress/LevelTrackerManager.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

int LevelTrackerManager::GetPlayerLevel() {
    const int stored = engine::PlayerPrefs::GetEncryptedInt(kPlayerLevelKey, kFirstLevel);
    // A stored 0 becomes 1 and a stored 300 becomes 250; the repaired value is written back, so
    // the next read finds it in range.
    const int level = std::clamp(stored, kFirstLevel, kMaxLevel);
    if (level != stored) {
        engine::Log::Error("LevelTrackerManager: the stored level " + std::to_string(stored) + " is outside " +
                           std::to_string(kFirstLevel) + ".." + std::to_string(kMaxLevel) + "; level " +
                           std::to_string(level) + " is kept");
        engine::PlayerPrefs::SetEncryptedInt(kPlayerLevelKey, level);
    }
    return level;
}

int LevelTrackerManager::GetPlayerStar() {
    const int stored = engine::PlayerPrefs::GetEncryptedInt(kPlayerStarKey, 0);
    if (stored >= 0) return stored;
    engine::Log::Error("LevelTrackerManager: the stored star count " + std::to_string(stored) +
                       " is negative; it starts again at 0");
    engine::PlayerPrefs::SetEncryptedInt(kPlayerStarKey, 0);
    return 0;
}

// Leaves the stars alone; AddPlayerStar resets them itself.
bool LevelTrackerManager::UpgradePlayerLevel() {
    const int level = GetPlayerLevel();
    if (level >= kMaxLevel) return false;
    engine::PlayerPrefs::SetEncryptedInt(kPlayerLevelKey, level + 1);
    return true;
}

void LevelTrackerManager::AddPlayerStar(int star) {
    engine::Log::AppError("the player star has been set");
    // Saturates: at the top level the count grows without end and must not wrap round.
    const long long sum = static_cast<long long>(GetPlayerStar()) + star;
    const int stars = static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX));
    engine::PlayerPrefs::SetEncryptedInt(kPlayerStarKey, stars);
    // At level 2 the threshold is 50: 45 stars plus 10 give level 3 and 0 stars. One call raises
    // at most one level. At level 250 the upgrade answers false, so the stars are kept.
    if (static_cast<long long>(stars) >= static_cast<long long>(kStarsPerLevel) * GetPlayerLevel() &&
        UpgradePlayerLevel()) {
        engine::PlayerPrefs::SetEncryptedInt(kPlayerStarKey, 0);
    }
}
