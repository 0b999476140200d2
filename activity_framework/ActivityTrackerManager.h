#pragma once

#include "activity_framework/SubActivities.h"
#include "foundation/singletons/FabloBehaviourSingleton.h"

// The app-wide tracker of the running game; its instance may be absent, and callers test for that.
class ActivityTrackerManager : public FabloBehaviourSingleton<ActivityTrackerManager> {
public:
    SubActivities CurrentActivity = SubActivities::NONE;
    // The running game; its music is chosen by it.
    SubActivities CurrentSubActivity = SubActivities::NONE;
    // Play the tutorial now (set by the play-tutorial popup).
    bool IsTutorialEnabled = false;
};
