// The phone scene as a child plays it: the home screen's picks, the home button, back, the canvas rule.
#include <gtest/gtest.h>

#include "BabyPhoneSceneTest.h"
#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "roleplay_games/baby_phone/BabyPhoneCanvasSizer.h"
#include "roleplay_games/baby_phone/BabyPhoneSelectionPhase.h"
#include "roleplay_games/baby_phone/BabyPhoneTutorialController.h"

namespace {

using T = BabyPhoneTable;

// The long side divided by the short one decides: 1920x1080 gives about 1.78 and matches 1,
// 1600x1000 gives 1.6 and matches 0. The 0x0 window has no ratio and must still give 0.
TEST(BabyPhoneCanvasSizerTest, LongWindowsMatchTheShortSideOthersTheLongOne) {
    const struct {
        int width, height;
        float match;
    } cases[] = {
        {1920, 1080, 1},
        {1600, 1000, 0},
        // 1.7 in single precision lies just above 1.7.
        {1700, 1000, 1},
        {1280, 720, 1},
        {1024, 768, 0},
        {1000, 1000, 0},
        {0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BabyPhoneCanvasSizer::MatchFor(c.width, c.height), c.match) << c.width << "x" << c.height;
        // The sides are swapped as well, so a portrait window must get the same match as its
        // landscape twin.
        EXPECT_EQ(BabyPhoneCanvasSizer::MatchFor(c.height, c.width), c.match) << c.height << "x" << c.width;
    }
}

class BabyPhoneSceneFlowTest : public testsupport::BabyPhoneSceneTest {};

TEST_F(BabyPhoneSceneFlowTest, APickOpensItsPageAndTheHomeButtonBringsTheHomeScreenBack) {
    Open();
    ASSERT_NE(game, nullptr);
    // All sections run in one scene without reloading, so anything a page leaves behind after the
    // home button would show up in the next round.
    for (int section = 0; section < T::kSectionCount; ++section) {
        Pick(section);
        EXPECT_EQ(game->PhaseIndex(), 1) << section;
        EXPECT_EQ(game->SelectedItemId(), section);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(MerrowinGameConstants::IS_SUB_MENU, 0), 1);
        // Checks that the picked page is open and the others are closed, so a page that failed to
        // close is caught too.
        for (int other = 0; other < T::kSectionCount; ++other)
            EXPECT_EQ(game->placeHolders[other]->ActiveInHierarchy(), other == section) << section << "/" << other;
        EXPECT_EQ(BabyPhoneTutorialController::NewInstance->CurrentSelectedActivityIndex, section);
        EXPECT_FALSE(game->phases[0]->GetGameObject()->ActiveInHierarchy()) << "the home screen hides";
        Seconds(0.5);
        TapNamed("HomeButton");
        EXPECT_EQ(game->PhaseIndex(), 0) << section;
        // The default is the opposite of the expected value here and after the pick, so a key that
        // was never written fails both checks.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(MerrowinGameConstants::IS_SUB_MENU, 1), 0);
        for (const auto& page : game->placeHolders) EXPECT_FALSE(page->ActiveInHierarchy());
    }
}

TEST_F(BabyPhoneSceneFlowTest, APickOfTheNoPageIdStaysHomeButPulsesTheHomeButton) {
    Open();
    auto* picker = Component<BabyPhoneSelectionPhase>("HomeScreen");
    ASSERT_NE(picker, nullptr);
    // The id goes straight to the picker, not through an icon. It is stored and the sub-menu flag
    // is set as for a real pick, so neither of them proves that a page is open; the phase index
    // does.
    picker->OnItemSelected(T::kNoPage);
    Step(3);
    EXPECT_EQ(game->PhaseIndex(), 0);
    EXPECT_EQ(game->SelectedItemId(), T::kNoPage);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MerrowinGameConstants::IS_SUB_MENU, 0), 1);
    EXPECT_TRUE(Named("HomeScreen")->ActiveInHierarchy());
}

TEST_F(BabyPhoneSceneFlowTest, BackInASectionGoesHomeAndOnTheHomeScreenLeavesForTheMenu) {
    // Open(true) merely leaves this key alone, so it is deleted first. The 1 read at the end must
    // then come from the second back.
    engine::PlayerPrefs::DeleteKey(BabyPhoneScene::kName);
    Open(true);
    Pick(T::kFruits);
    game->OnBackButtonClicked();
    Step();
    EXPECT_EQ(game->PhaseIndex(), 0);
    EXPECT_FALSE(game->placeHolders[T::kFruits]->ActiveInHierarchy());
    EXPECT_FALSE(TutorialController::Instance()->IsTutorialOn()) << "back ends a running tutorial";

    game->OnBackButtonClicked();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(BabyPhoneScene::kName, 0), 1) << "the visit counts as finished";
    Seconds(3);
    EXPECT_EQ(world.Service<engine::SceneManager>().ActiveSceneName(), "MainMenu");
}

TEST_F(BabyPhoneSceneFlowTest, UsingASectionIsRecordedForTheVisit) {
    Open();
    Pick(T::kColours);
    // The test taps no icon itself. It waits until 0.1 s after the page's automatic tap is due, so
    // the section must be on record by then without a tap from the child.
    Seconds(T::AutoTapDelay(T::kColours) + 0.1);
    const auto* tracker = ActivityTrackerManager::Instance();
    ASSERT_NE(tracker, nullptr);
    EXPECT_TRUE(tracker->BabyPhoneActivityTrackerList.contains(T::kColours));
}

}  // namespace
