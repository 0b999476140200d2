#pragma once

#include <optional>

// What one learning game fills in for the shared round pattern (LearningRound): its analytics id, its
// banner, whether it silences the menu music, and where its back road leads. The other fields a game's
// profile names (entry moments, intro voice, the round, the cheer) live in its controller's own steps.
struct ActivityProfile {
    // Size 0 the 300 x 50 banner, 1 the full-width adaptive one; position 0 the bottom edge, 1 the top.
    struct Banner {
        int size = 0;
        int position = 0;
    };
    enum class BackTarget { ActivitySelection, PreviousScene };

    // The third value of ("activities", "selected", id).
    const char* activityId = "";
    std::optional<Banner> banner;
    bool stopsMenuMusic = false;
    BackTarget backTarget = BackTarget::ActivitySelection;
    bool backHidesBanner = false;
    // The back road writes the time since the menu opened the activity (FerrisWheelController::ACTIVITY_SPENT_TIME).
    bool recordsSpentTime = true;
};
