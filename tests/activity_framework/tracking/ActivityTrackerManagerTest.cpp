/*
 * Checks that the activity tracker carries a menu's choice into a game scene and forgets the right
 * parts at the right time. The fixture registers three scenes, of which only BakeryMain builds any
 * content, and Enter loads one and lets frames pass. The tests set fields on a tracker, bring
 * about a scene load, an enable or a first frame, and then read the fields back. The order
 * matters: a tracker's first frame resets the chosen game, so a choice has to be made after it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "activity_framework/ActivityScene.h"
#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "tests/foundation/FoundationTest.h"

namespace {

class ActivityTrackerManagerTest : public testsupport::FoundationTest {
public:
    ActivityTrackerManagerTest() {
        engine::SceneRegistry::Register("BakeryMain", [] { ActivityScene::Build("BakeryMain"); });
        engine::SceneRegistry::Register("JuicerMain", [] {});
        engine::SceneRegistry::Register(ActivityTrackerManager::kMainMenuScene, [] {});
    }
    void Enter(const std::string& scene) {
        world.Service<engine::SceneManager>().LoadScene(scene);
        Step(2);
    }
    static void Fill(ActivityTrackerManager* tracker) {
        tracker->BabyPhoneActivityTrackerList = {1, 3};
        tracker->KidsMusicActivityTrackerList = {2};
    }
};

TEST_F(ActivityTrackerManagerTest, TheMenusChoiceReachesTheGameSceneAndItsUsedVariantsLastUntilTheMainMenu) {
    Enter("JuicerMain");
    ActivityTrackerManager* tracker = ActivityTrackerManager::PlaceOnce();
    Step();  // its first frame starts it afresh
    // A choice made before that frame would be set back to NONE, as the last test shows.
    tracker->CurrentSubActivity = SubActivities::KIDS_BAKERY;
    tracker->TrackCurrentSelectedItemId(2);
    tracker->TrackTutorialStatus(true);
    Fill(tracker);

    Enter("BakeryMain");
    ASSERT_EQ(ActivityTrackerManager::Instance(), tracker) << "the game scene uses the kept tracker";
    // BakeryMain is built by ActivityScene, so a second tracker could turn up there; the count of
    // one rules that out.
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<ActivityTrackerManager>().size(), 1u);
    EXPECT_EQ(tracker->CurrentSubActivity, SubActivities::KIDS_BAKERY);
    EXPECT_EQ(tracker->CurrentSelectedItemId, 2);
    const auto* tutorial = engine::GameObject::FindObjectOfType<TutorialController>();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->IsTutorialOn()) << "the child's request reached the game's tutorial";
    EXPECT_FALSE(tracker->IsTutorialEnabled) << "and was taken there";
    EXPECT_EQ(tracker->BabyPhoneActivityTrackerList, (std::set<int>{1, 3}));

    Enter("JuicerMain");
    EXPECT_EQ(tracker->KidsMusicActivityTrackerList, (std::set<int>{2})) << "only the main menu clears them";

    Enter(ActivityTrackerManager::kMainMenuScene);
    ASSERT_EQ(ActivityTrackerManager::Instance(), tracker);
    EXPECT_TRUE(tracker->BabyPhoneActivityTrackerList.empty());
    EXPECT_TRUE(tracker->KidsMusicActivityTrackerList.empty());
    EXPECT_EQ(tracker->CurrentSubActivity, SubActivities::KIDS_BAKERY) << "the overlay's back resets the game";
    EXPECT_EQ(ActivityTrackerManager::PlaceOnce(), tracker);
}

TEST_F(ActivityTrackerManagerTest, EnablingClearsTheUsedVariantsOnlyInTheMainMenu) {
    for (const char* scene : {"JuicerMain", ActivityTrackerManager::kMainMenuScene}) {
        SCOPED_TRACE(scene);
        Enter(scene);
        auto* object = engine::GameObject::Create("Tracker");
        // Inactive while the component is added and its lists are filled, so that SetActive(true)
        // below is the moment of enabling and finds something to clear.
        object->SetActive(false);
        auto* tracker = object->AddComponent<ActivityTrackerManager>();
        Fill(tracker);
        object->SetActive(true);
        const bool menu = std::string(scene) == ActivityTrackerManager::kMainMenuScene;
        // In JuicerMain menu is false and the lists keep {1, 3} and {2}; in the main menu it is
        // true and both must be empty.
        EXPECT_EQ(tracker->BabyPhoneActivityTrackerList.empty(), menu);
        EXPECT_EQ(tracker->KidsMusicActivityTrackerList.empty(), menu);
        // Removed at once, so the second scene's pass does not meet the tracker of the first.
        engine::Object::DestroyImmediate(object);
    }
}

TEST_F(ActivityTrackerManagerTest, ItsFirstFrameStartsWithNoGame) {
    Enter("JuicerMain");
    ActivityTrackerManager* tracker = ActivityTrackerManager::PlaceOnce();
    tracker->CurrentActivity = SubActivities::JUICER;
    tracker->CurrentSubActivity = SubActivities::JUICER;
    Step();
    EXPECT_EQ(tracker->CurrentActivity, SubActivities::NONE);
    EXPECT_EQ(tracker->CurrentSubActivity, SubActivities::NONE);
}

}  // namespace
