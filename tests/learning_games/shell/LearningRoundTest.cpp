// The shared round pattern: the finish screen's three stars, the interstitial and the next round, each
// continuation exactly once; the back handler on the back key while it is added.
#include "learning_games/shell/LearningRound.h"

#include <gtest/gtest.h>

#include "activity_framework/finish_screen/FinishUI.h"
#include "activity_framework/finish_screen/FinishUITemplate.h"
#include "ActivitySceneTest.h"
#include "activity_framework/finish_screen/FinishUI.h"
#include "activity_framework/finish_screen/FinishUITemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "main_menu/FerrisWheelController.h"
#include "services/ads/BRMAdsHandler.h"
#include "ui/back_key/HardwareInputManager.h"

namespace {

// The back-road test copies this profile and turns recordsSpentTime off, so the constant must have
// it on: the first half of that test expects a time to be recorded.
constexpr ActivityProfile kProfile{"feed_animal", ActivityProfile::Banner{0, 0}, false,
                                   ActivityProfile::BackTarget::PreviousScene, true};

class LearningRoundTest : public testsupport::ActivitySceneTest {
protected:
    LearningRoundTest() {
        // The scene name is registered before it is loaded, and two frames run before a test body
        // starts.
        RegisterStandIns({"AnimalFeed"});
        Load("AnimalFeed");
        Step(2);
    }

    LearningRound round{kProfile};
    int nextRounds = 0;
};

TEST_F(LearningRoundTest, TheNextRoundStartsOnceAfterTheStarsWithoutAnAdHandler) {
    round.FinishRound([this] { ++nextRounds; });
    // One second in, the stars still hold the continuation back. By 11 s it has run, and a count
    // of 2 would mean it ran twice.
    Seconds(1);
    EXPECT_EQ(nextRounds, 0) << "the stars are still showing";
    Seconds(10);
    EXPECT_EQ(nextRounds, 1);
}

TEST_F(LearningRoundTest, TheNextRoundStartsOnceWhenNoAdMayShow) {
    engine::GameObject::Create("Ads")->AddComponent<Assets::BRMAds::BRMAdsHandler>();
    Step();
    // A live handler is what sets this test apart from the one before, so the test stops here
    // without it.
    ASSERT_NE(Assets::BRMAds::BRMAdsHandler::Instance(), nullptr);
    round.FinishRound([this] { ++nextRounds; });
    Seconds(10);
    EXPECT_EQ(nextRounds, 1);
    round.NextAfterInterstitial([this] { ++nextRounds; }, false);
    // No frame is stepped between the call and this check, so the continuation must run inside the
    // call. The 5 s that follow would show a late second run.
    EXPECT_EQ(nextRounds, 2) << "no ad shows, so the round goes on at once";
    Seconds(5);
    EXPECT_EQ(nextRounds, 2);
}

TEST_F(LearningRoundTest, TheBackKeyReachesTheHandlerOnlyWhileItIsAddedAndItsOwnerLives) {
    int backs = 0;
    auto* owner = engine::GameObject::Create("Controller");
    round.AddBackHandler(owner, [&backs] { ++backs; });
    round.AddBackHandler(owner, [&backs] { ++backs; });  // replaces, never doubles
    HardwareInputManager::OnBack.Invoke();
    EXPECT_EQ(backs, 1);
    round.RemoveBackHandler();
    HardwareInputManager::OnBack.Invoke();
    EXPECT_EQ(backs, 1);

    round.AddBackHandler(owner, [&backs] { ++backs; });
    // The handler is still added when its owner goes, so the key press below must not reach it.
    // The removal after that runs with the owner already destroyed.
    engine::Object::DestroyImmediate(owner);
    HardwareInputManager::OnBack.Invoke();
    EXPECT_EQ(backs, 1);
    round.RemoveBackHandler();
}

TEST_F(LearningRoundTest, TheBackRoadRecordsTheTimeSinceTheMenuOpenedTheActivity) {
    // The start time is compared in seconds since the epoch. Opening 30 s ago gives about 30 s
    // spent, with 1 s allowed for the time the test itself takes.
    const double now = std::chrono::duration<double>(engine::Time::UtcNow().time_since_epoch()).count();
    FerrisWheelController::ACTIVITY_START_TIME = now - 30;
    round.Leave();
    EXPECT_NEAR(FerrisWheelController::ACTIVITY_SPENT_TIME, 30.0, 1.0);

    ActivityProfile quiet = kProfile;
    quiet.recordsSpentTime = false;
    // The first half left about 30 here. The start time still lies 30 s back, so a profile that
    // recorded would write about 30 again and not leave 0.
    FerrisWheelController::ACTIVITY_SPENT_TIME = 0;
    LearningRound(quiet).Leave();
    EXPECT_EQ(FerrisWheelController::ACTIVITY_SPENT_TIME, 0.0);
    // The start time is static and outlives the test, so it is put back to 0.
    FerrisWheelController::ACTIVITY_START_TIME = 0;
}

}  // namespace
