#pragma once

#include <set>
#include <string>

#include "activity_framework/tracking/SubActivities.h"
#include "engine/scene/Scene.h"
#include "foundation/singletons/FabloBehaviourSingleton.h"

// The app-wide tracker of the running game, kept across scene loads: the menus note the game there and the
// game scene reads it. Its instance may be absent, and callers test for that.
class ActivityTrackerManager : public FabloBehaviourSingleton<ActivityTrackerManager> {
public:
    static constexpr const char* kObjectName = "ActivityTrackerManager";
    static constexpr const char* kMainMenuScene = "MainMenu";

    // The activity number; NONE (0) on the first frame and whenever the main menu is loaded.
    SubActivities CurrentActivity = SubActivities::NONE;
    // The running game; its music is chosen by it.
    SubActivities CurrentSubActivity = SubActivities::NONE;
    // Play the tutorial now (set by the play-tutorial popup, used up by the next tutorial check).
    bool IsTutorialEnabled = false;
    // The variant last chosen in a game.
    int CurrentSelectedItemId = 0;
    // Variants used in the baby-phone and the kids-music game since the main menu was last entered.
    std::set<int> BabyPhoneActivityTrackerList;
    std::set<int> KidsMusicActivityTrackerList;

    // The one tracker of the run on its own object kept across loads, unless one lives already.
    static ActivityTrackerManager* PlaceOnce();

    void TrackTutorialStatus(bool enabled) { IsTutorialEnabled = enabled; }
    void TrackCurrentSelectedItemId(int id) { CurrentSelectedItemId = id; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void ClearInMainMenu(const std::string& sceneName);
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
};
