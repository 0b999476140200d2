#include <gtest/gtest.h>

#include "activity_framework/ActivityTrackerManager.h"
#include "activity_framework/GameHUDManager.h"
#include "activity_framework/TutorialController.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/foundation/FoundationTest.h"

namespace {

constexpr const char* kScene = "FeedAnimal";

class TutorialControllerTest : public testsupport::FoundationTest {
public:
    TutorialControllerTest() {
        engine::SceneRegistry::Register(kScene, [] {});
        world.Service<engine::SceneManager>().LoadScene(kScene);
        Step();
        auto* root = engine::GameObject::Create("Game");
        tracker = root->AddComponent<ActivityTrackerManager>();
        hud = root->AddComponent<com::Merrowin::Core::GameHUDManager>();
        hud->tutorialButton = engine::GameObject::Create("TutorialButton");
        controller = root->AddComponent<TutorialController>();
        controller->pointer = engine::GameObject::Create("Pointer");
        controller->pointer->SetActive(false);
    }

    ActivityTrackerManager* tracker = nullptr;
    com::Merrowin::Core::GameHUDManager* hud = nullptr;
    TutorialController* controller = nullptr;
};

TEST_F(TutorialControllerTest, CheckTutorialFollowsTheTrackerThenTheScenesSeenMark) {
    struct Case {
        bool trackerAsks;
        bool sceneSeen;
        bool tutorialOn;
        bool buttonHidden;
        bool pointerShown;
    };
    const Case cases[] = {
        {true, true, true, true, true},     // asked for: played now, even when seen before
        {true, false, true, true, true},
        {false, true, false, false, false},  // seen before: off
        {false, false, true, false, false},  // never seen: on, waiting for the scene to start it
    };
    for (const Case& c : cases) {
        tracker->IsTutorialEnabled = c.trackerAsks;
        if (c.sceneSeen) {
            engine::PlayerPrefs::SetInt(kScene, 1);
        } else {
            engine::PlayerPrefs::DeleteKey(kScene);
        }
        controller->isTutorialOn = !c.tutorialOn;
        hud->tutorialButton->SetActive(true);
        controller->pointer->SetActive(false);

        controller->CheckTutorial();
        EXPECT_EQ(controller->isTutorialOn, c.tutorialOn) << c.trackerAsks << c.sceneSeen;
        EXPECT_FALSE(tracker->IsTutorialEnabled) << "the request is used up";
        EXPECT_EQ(!hud->tutorialButton->ActiveSelf(), c.buttonHidden) << c.trackerAsks << c.sceneSeen;
        EXPECT_EQ(controller->pointer->ActiveSelf(), c.pointerShown) << c.trackerAsks << c.sceneSeen;
    }
}

TEST_F(TutorialControllerTest, CheckTutorialWithoutATrackerUsesTheSeenMark) {
    engine::Object::DestroyImmediate(tracker);
    engine::PlayerPrefs::SetInt(kScene, 1);
    controller->isTutorialOn = true;
    controller->CheckTutorial();
    EXPECT_FALSE(controller->isTutorialOn);
}

TEST_F(TutorialControllerTest, PointerShowsHalfASecondLaterAndAHideCancelsThat) {
    controller->EnableTutorial();
    controller->TogglePointer(false);
    EXPECT_FALSE(controller->pointer->ActiveSelf());
    controller->TogglePointer(true);
    Step(25);
    EXPECT_FALSE(controller->pointer->ActiveSelf());
    Step(10);
    EXPECT_TRUE(controller->pointer->ActiveSelf());

    controller->TogglePointer(false);
    controller->TogglePointer(true);
    controller->TogglePointer(false);
    Step(60);
    EXPECT_FALSE(controller->pointer->ActiveSelf());

    controller->isTutorialOn = false;
    controller->TogglePointer(true);
    Step(60);
    EXPECT_FALSE(controller->pointer->ActiveSelf()) << "while off the pointer stays hidden";
}

}  // namespace
