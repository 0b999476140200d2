// Size sorting played with the finger on the simulated clock: the pop-up timings, the size tables, right
// and wrong drops, taps, the next button, the idle shake and the road through three stages to the next
// category.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/input/ObjectScreenLocator.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "learning_games/shell/CanvasDrag.h"
#include "learning_games/size_sorting/SizeSoringBoogie.h"
#include "learning_games/size_sorting/SizeSortingManager.h"
#include "learning_games/size_sorting/SizeSortingScene.h"
#include "learning_games/size_sorting/SizeSortingTable.h"
#include "learning_games/size_sorting/sizeSortingCategoryObjects.h"
#include "tests/foundation/FoundationTest.h"

namespace {

using Tuning = SizeSortingTable;
using engine::Vector2;

// From the start of a set: the stage is set up after 0.01 + 2 s, the copies pop 0.1 s later, 0.75 s
// apart, and the next button comes 1 s after the last one.
constexpr double kStageSetUp = Tuning::kBasketsAfter + Tuning::kStageAfter;
// With the waits given above this is 2.01 + 0.1 + 2 x 0.75 + 1 = 4.61 s. The first copy needs no
// 0.75 s wait, hence two of them for three copies.
constexpr double kPopUpDone =
    kStageSetUp + Tuning::kFirstCopyWait + 2 * Tuning::kNextCopyWait + Tuning::kNextButtonAfter;

// Loads the real scene and plays it through simulated touches and frames. The helpers build on
// each other: WaitForPopUp brings a set to the point where it can be played, DropInto makes one
// drag, Settle drags a copy home and waits for it to land, and SortStage settles all three.
class SizeSortingTest : public testsupport::FoundationTest {
protected:
    explicit SizeSortingTest(int width = 1280, int height = 720) {
        world.Service<engine::EventSystem>();
        // The resolution is set before the scene loads, so the scene is built for the screen under
        // test.
        world.Service<engine::Screen>().SetResolution(width, height);
        engine::SceneRegistry::Register(SizeSortingScene::kName, &SizeSortingScene::Build);
        world.Service<engine::SceneManager>().LoadScene(SizeSortingScene::kName);
        Step(1);
        manager = engine::GameObject::FindObjectOfType<SizeSortingManager>();
    }

    // Copy goes by the position in currentCatObjects, while OfSize goes by the size's enum value.
    // Use OfSize when the size matters; the same number need not mean the same copy in both.
    sizeSortingCategoryObjects& Copy(int i) const { return *manager->currentCatObjects[i]; }
    sizeSortingCategoryObjects& OfSize(SIZECATEGORY size) const {
        return *manager->targetObjs[static_cast<std::size_t>(size)];
    }
    float Scale(const sizeSortingCategoryObjects& copy) const { return copy.GetTransform()->LocalScale().x; }
    void WaitForPopUp() {
        // A failed ASSERT in a helper ends the helper and not the test that called it, so the
        // checks after a timeout may fail as well.
        ASSERT_TRUE(StepUntil([&] { return manager->isNextButtonClickedEnable; }, 600));
    }
    // Drags the copy to a basket's drop point in a little more than the tap time.
    void DropInto(sizeSortingCategoryObjects& copy, const SizeSoringBoogie& basket) {
        Drag(CentreOf(*copy.GetGameObject()), CentreOf(*basket.objectDropPos->GetGameObject()), 12);
    }
    void Settle(sizeSortingCategoryObjects& copy) {
        // The copy may be destroyed while frames run, so the wait tests the Ref before it reads
        // the flag. It gives up after 120 frames.
        engine::Ref<sizeSortingCategoryObjects> ref(&copy);
        DropInto(copy, *copy.boogie);
        ASSERT_TRUE(StepUntil([&] { return ref && ref->hasReachedDestination; }, 120))
            << SizeTag(copy.currentObjectCat) << " at " << copy.GetTransform()->Position().x << ","
            << copy.GetTransform()->Position().y << " drag " << copy.canvasDrag->isDraggable;
    }
    void SortStage() {
        // All three must land for the stage to be complete. Each is settled before the next drag
        // begins.
        for (SIZECATEGORY size : {SIZECATEGORY::SMALL, SIZECATEGORY::MEDIUM, SIZECATEGORY::BIG}) Settle(OfSize(size));
    }
    // A copy is shaking when its scale is off its base.
    bool Shaking(const sizeSortingCategoryObjects& copy) const {
        // The margin leaves out rounding in the scale. The test is on size alone, so a copy still
        // popping up, at scale 0 for instance, counts as shaking too; wait for the pop-up first.
        return std::abs(Scale(copy) - copy.BaseScale()) > 0.005f;
    }

    SizeSortingManager* manager = nullptr;
};

// A portrait screen: the 720-wide room holds the three baskets and the three copies whole and apart, the baskets
// big enough for a small finger, and each copy still goes only into its own basket.
class SizeSortingPortraitTest : public SizeSortingTest {
protected:
    // The only difference is the screen size; the scene, the helpers and the clock are those of
    // the landscape tests.
    SizeSortingPortraitTest() : SizeSortingTest(720, 1280) {}
};

TEST_F(SizeSortingPortraitTest, BasketsAndCopiesShowWholeAndApartAndEachCopyGoesInItsOwnBasket) {
    WaitForPopUp();
    const auto& locate = world.Service<engine::ObjectScreenLocator>();
    std::vector<engine::Rect> shown;
    // Each rectangle is compared with all those accepted before it, so three baskets and three
    // copies give 15 pairs. The ASSERT leaves only the lambda: an object without a rectangle is
    // reported and the rest are still checked.
    auto check = [&](const engine::GameObject& object, float least) {
        const auto rect = locate.ScreenRect(object);
        ASSERT_TRUE(rect) << object.Name();
        EXPECT_TRUE(rect->x >= 0 && rect->XMax() <= 720 && rect->y >= 0 && rect->YMax() <= 1280) << object.Name();
        EXPECT_GE(std::min(rect->width, rect->height), least) << object.Name();
        for (const engine::Rect& other : shown) EXPECT_FALSE(rect->Overlaps(other)) << object.Name();
        shown.push_back(*rect);
    };
    // The smaller side counts: at least 120 pixels for a basket and 90 for a copy.
    for (const auto& basket : manager->boogies) check(*basket->GetGameObject(), 120);
    for (SIZECATEGORY size : {SIZECATEGORY::SMALL, SIZECATEGORY::MEDIUM, SIZECATEGORY::BIG})
        check(*OfSize(size).GetGameObject(), 90);

    sizeSortingCategoryObjects& small = OfSize(SIZECATEGORY::SMALL);
    // The medium basket is the wrong one for the small copy, so the copy must come back unsettled.
    // After the release block has passed, the same copy is sorted properly with the others.
    DropInto(small, *OfSize(SIZECATEGORY::MEDIUM).boogie);
    Step(2);
    EXPECT_FALSE(small.hasReachedDestination) << "the neighbouring basket sends it back";
    Seconds(Tuning::kReleaseBlockSeconds + 0.1);
    SortStage();
}

TEST_F(SizeSortingTest, BasketsPopSmallFirstThenTheCopiesPopSmallMediumBigAndTheNextButtonFollows) {
    ASSERT_NE(manager, nullptr);
    const auto& boxes = manager->boogiesScales;  // big first
    // The extra 0.02 s puts the check just after the first basket's moment. The later waits are
    // one basket interval each, so every check keeps that small lead and sees exactly one more
    // basket.
    Seconds(Tuning::kBasketsAfter + Tuning::kFirstBasketWait + 0.02);
    EXPECT_TRUE(boxes[2]->ActiveSelf());
    EXPECT_FALSE(boxes[1]->ActiveSelf());
    Seconds(Tuning::kNextBasketWait);
    EXPECT_TRUE(boxes[1]->ActiveSelf());
    EXPECT_FALSE(boxes[0]->ActiveSelf());
    Seconds(Tuning::kNextBasketWait);
    EXPECT_TRUE(boxes[0]->ActiveSelf());

    // The target is a point on the clock counted from the start, 2.01 + 0.1 + 0.05 = 2.16 s, while
    // Seconds takes a length of time. The time already stepped for the baskets is therefore
    // subtracted.
    Seconds(kStageSetUp + Tuning::kFirstCopyWait + 0.05 - Frame() / kFramesPerSecond);
    EXPECT_GT(Scale(OfSize(SIZECATEGORY::SMALL)), 0);
    // A copy that has not popped yet stands at scale exactly 0, so an exact comparison works here.
    EXPECT_EQ(Scale(OfSize(SIZECATEGORY::MEDIUM)), 0);
    Seconds(Tuning::kNextCopyWait);
    EXPECT_GT(Scale(OfSize(SIZECATEGORY::MEDIUM)), 0);
    EXPECT_EQ(Scale(OfSize(SIZECATEGORY::BIG)), 0);
    Seconds(Tuning::kNextCopyWait);
    EXPECT_GT(Scale(OfSize(SIZECATEGORY::BIG)), 0);
    // All three copies are out, but the button follows 1 s after the last, so it must still be
    // off.
    EXPECT_FALSE(manager->isNextButtonClickedEnable);
    Seconds(Tuning::kNextButtonAfter);
    EXPECT_TRUE(manager->isNextButtonClickedEnable);
    EXPECT_TRUE(manager->nextButton->ActiveSelf());
    EXPECT_EQ(manager->counter, 3);
}

// Per category and size: the base scale, the drop range, and where a settled copy comes to rest.
TEST_F(SizeSortingTest, EachCategoryTakesItsRangesAndSettledHeightsFromTheTables) {
    for (int category = 0; category < Tuning::kCategories; ++category) {
        SCOPED_TRACE(category);
        WaitForPopUp();
        // Each pass ends with one PlayNextSet, which moves one category on, so the loop index is
        // also the expected category.
        ASSERT_EQ(manager->categoryCount, category);
        for (SIZECATEGORY size : {SIZECATEGORY::SMALL, SIZECATEGORY::MEDIUM, SIZECATEGORY::BIG}) {
            sizeSortingCategoryObjects& copy = OfSize(size);
            EXPECT_FLOAT_EQ(Scale(copy), Tuning::kBaseScale[static_cast<int>(size)]);
            EXPECT_FLOAT_EQ(copy.canvasDrag->range, Tuning::kRange[category][static_cast<int>(size)]);
            EXPECT_EQ(copy.boogie->currentObjectCat, size);
            // Every set here is in its first stage, and the stage number picks the slot in the
            // basket: slot 0.
            EXPECT_EQ(copy.placePos, copy.boogie->objectPlacedTransforms[0]);
        }
        sizeSortingCategoryObjects& big = OfSize(SIZECATEGORY::BIG);
        // The slot's position is copied before the drop. The settled copy must rest at the slot's
        // x and at its y plus the height from the category's row in the table.
        const engine::Vector3 slot = big.placePos->Position();
        Settle(big);
        EXPECT_NEAR(big.GetTransform()->Position().y, slot.y + Tuning::kSettledHeight[category][2], 0.01);
        EXPECT_NEAR(big.GetTransform()->Position().x, slot.x, 0.01);
        EXPECT_FLOAT_EQ(Scale(big), Tuning::kSettledScale);
        // A settled copy can no longer be dragged out of its basket.
        EXPECT_FALSE(big.canvasDrag->Enabled());
        // The release that settled the copy blocks the next button for 1 s. Without this wait
        // PlayNextSet would do nothing and the next pass would find the old category.
        Seconds(Tuning::kReleaseBlockSeconds + 0.1);
        manager->PlayNextSet();
    }
    WaitForPopUp();
    EXPECT_EQ(manager->categoryCount, 0) << "after category 2 comes category 0";
}

TEST_F(SizeSortingTest, ACopyInAnotherSizesBasketGoesBackAndATapLeavesItButBlocksTheNextButton) {
    WaitForPopUp();
    sizeSortingCategoryObjects& small = OfSize(SIZECATEGORY::SMALL);
    // Taken before the drag, as this is the place the copy has to return to.
    const Vector2 home = CentreOf(*small.GetGameObject());
    DropInto(small, *OfSize(SIZECATEGORY::BIG).boogie);
    Step(2);
    EXPECT_FALSE(small.hasReachedDestination);
    EXPECT_NEAR(CentreOf(*small.GetGameObject()).x, home.x, 0.5);
    // After a wrong drop the copy must be ready for another try: back home, draggable and at its
    // base scale.
    EXPECT_TRUE(small.canvasDrag->isDraggable);
    EXPECT_FLOAT_EQ(Scale(small), small.BaseScale());

    // Lets the wrong drop's block run out, so that what follows is caused by the tap alone.
    Seconds(Tuning::kReleaseBlockSeconds + 0.1);
    Tap(home);
    EXPECT_FALSE(small.hasReachedDestination);
    EXPECT_NEAR(CentreOf(*small.GetGameObject()).x, home.x, 0.5);
    // The flag is set after a mere tap, with the copy still at home. Read it as a sign of a recent
    // release and not as proof that a copy reached a basket.
    EXPECT_TRUE(manager->IsReachedBasket);
    manager->PlayNextSet();
    EXPECT_TRUE(manager->isNextButtonClickedEnable) << "within 1 s of a release the next button does nothing";
    EXPECT_EQ(manager->categoryCount, 0);
    // The same call that was ignored a moment ago now moves on, from category 0 to 1.
    Seconds(Tuning::kReleaseBlockSeconds);
    manager->PlayNextSet();
    EXPECT_EQ(manager->categoryCount, 1);
}

TEST_F(SizeSortingTest, TheNextButtonWaitsForThePopUp) {
    // About 4.61 - 0.5 = 4.11 s in, all copies are out but the button is not yet enabled, so the
    // call must change nothing.
    Seconds(kPopUpDone - 0.5);
    manager->PlayNextSet();
    EXPECT_EQ(manager->categoryCount, 0);
}

TEST_F(SizeSortingTest, NineSettledCopiesBringTheStarsAndTheNextCategorysBaskets) {
    std::set<std::string> kinds;
    for (int stage = 0; stage < Tuning::TOTAL_STAGES; ++stage) {
        SCOPED_TRACE(stage);
        // Waits for the third copy and not for the next button: the counter reaches 3 up to 1 s
        // before the button is enabled.
        ASSERT_TRUE(StepUntil([&] { return manager->counter == 3; }, 600));
        EXPECT_EQ(manager->CURRENT_STAGE, stage);
        // A set drops duplicates, so three names at the end prove that no kind came twice in the
        // three stages.
        kinds.insert(manager->Kind()->sprite->Name());
        for (SIZECATEGORY size : {SIZECATEGORY::SMALL, SIZECATEGORY::MEDIUM, SIZECATEGORY::BIG})
            EXPECT_EQ(OfSize(size).placePos, OfSize(size).boogie->objectPlacedTransforms[stage]);
        SortStage();
        // The check for a finished stage runs some time after the last copy lands; the loop must
        // pass it before it looks for the next stage.
        Seconds(Tuning::kStageCheckAfter + 0.1);
    }
    EXPECT_EQ(kinds.size(), 3u) << "each stage brings a new kind";
    EXPECT_FALSE(manager->backButton->ActiveSelf());
    EXPECT_FALSE(manager->nextButton->ActiveSelf());
    // The stars come first, so the wait is long. The category changes before the new baskets pop,
    // hence a second wait for the big one, which pops last.
    ASSERT_TRUE(StepUntil([&] { return manager->categoryCount == 1; }, 60 * 20));
    ASSERT_TRUE(StepUntil([&] { return manager->boogiesScales[0]->ActiveSelf(); }, 60 * 10));
    for (const auto& basket : manager->boogies) {
        // Each basket carries one look per category; moving from category 0 to 1 hides the first
        // and shows the second.
        EXPECT_FALSE(basket->categoryTypeObjs[0]->ActiveSelf());
        EXPECT_TRUE(basket->categoryTypeObjs[1]->ActiveSelf());
    }
    EXPECT_TRUE(manager->backButton->ActiveSelf());
}

TEST_F(SizeSortingTest, ACopyDroppedJustBeforeTheIdleHintIsArmedStillSettles) {
    // This stops in the gap between the last pop and the next button. Settling takes long enough
    // for the button to be enabled meanwhile, which the last check confirms, so the copy really
    // was in motion at that moment.
    ASSERT_TRUE(StepUntil([&] { return manager->counter == 3; }, 600));
    ASSERT_FALSE(manager->isNextButtonClickedEnable);
    Settle(OfSize(SIZECATEGORY::SMALL));
    EXPECT_TRUE(manager->isNextButtonClickedEnable) << "the hint was armed while the copy settled";
}

TEST_F(SizeSortingTest, KindsOfACategoryRepeatOnlyOnceAllHaveBeenUsed) {
    const std::size_t count = manager->itemsData[0].objectDatas.size();
    std::set<std::string> seen;
    for (std::size_t visit = 0; visit < count; ++visit) {
        WaitForPopUp();
        ASSERT_EQ(manager->categoryCount, 0);
        seen.insert(manager->Kind()->sprite->Name());
        // Three skips lead from category 0 through 1 and 2 back to 0, so each visit sees category
        // 0 once. With as many visits as kinds, a single repeat would leave the set too small.
        for (int skip = 0; skip < Tuning::kCategories; ++skip) {
            WaitForPopUp();
            manager->PlayNextSet();
        }
    }
    EXPECT_EQ(seen.size(), count);
}

TEST_F(SizeSortingTest, LeftIdleTheCopiesShakeOneASecondThenPauseAndATapStopsThem) {
    WaitForPopUp();
    // The pop-up counts as interaction for 5 s, then the hint starts.
    Seconds(Tuning::kHintStopFor + 0.1);
    ASSERT_TRUE(manager->IsStartedAnim);
    // Puts the checks inside the first copy's turn. Each later wait is a whole number of turns or
    // the pause, so the checks keep the same place within a turn.
    Seconds(0.4);
    EXPECT_TRUE(Shaking(Copy(0)));
    EXPECT_FALSE(Shaking(Copy(1)));
    Seconds(Tuning::kShakeSeconds);
    EXPECT_TRUE(Shaking(Copy(1)));
    EXPECT_FALSE(Shaking(Copy(0)));
    // Two more turns pass the third copy's shake and land in the pause. Adding the pause completes
    // a full round, which brings the first copy's turn again.
    Seconds(2 * Tuning::kShakeSeconds);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Shaking(Copy(i))) << "the pause";
    Seconds(Tuning::kHintPause);
    ASSERT_TRUE(Shaking(Copy(0))) << "the hint repeats after its pause";

    // Aimed at the background, so a touch that hits no copy must also stop the hint.
    Tap(CentreOf(*engine::GameObject::Find("Background")) + Vector2{0, -20});
    Step(2);
    // The copies return to their base scale at once and do not stay at the size the shake had
    // reached.
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Scale(Copy(i)), Copy(i).BaseScale());
    // Stops half a second short of the 5 s rest, and the next wait ends about half a second past
    // it, within the first copy's shake.
    Seconds(Tuning::kHintStopFor - 0.5);
    EXPECT_FALSE(Shaking(Copy(0)) || Shaking(Copy(1)) || Shaking(Copy(2)));
    Seconds(1.0);
    EXPECT_TRUE(Shaking(Copy(0))) << "it resumes about 5 s after the tap";
}

TEST_F(SizeSortingTest, ACopySettledInASkippedSetDoesNotStopTheNextSetsHint) {
    WaitForPopUp();
    Settle(OfSize(SIZECATEGORY::SMALL));
    // Without this wait the release block would swallow the skip, and the category check below
    // would fail.
    Seconds(Tuning::kReleaseBlockSeconds + 0.1);
    manager->PlayNextSet();
    ASSERT_EQ(manager->categoryCount, 1);
    WaitForPopUp();
    // One copy settled in the skipped set and two here make three, so a count carried over would
    // look like a finished stage and leave the third copy without its hint.
    Settle(OfSize(SIZECATEGORY::SMALL));
    Settle(OfSize(SIZECATEGORY::MEDIUM));
    EXPECT_GT(manager->counter, 0) << "two of three copies settled: the stage still counts as under way";
    sizeSortingCategoryObjects& big = OfSize(SIZECATEGORY::BIG);
    // The other two copies are settled, so the hint has just this one left to shake. The limit of
    // 15 s leaves room for the rest after the last touch.
    EXPECT_TRUE(StepUntil([&] { return Shaking(big); }, 60 * 15)) << "the waiting copy's hint";
}

}  // namespace
