// The tracing picker on the simulated clock: which section the strip shows, the click on entering and
// leaving the middle one, section jumps, the frame moves, and a cell handing its figure to the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "letters_speech/tracing/ShapesManager.h"
#include "letters_speech/tracing/ShapesTable.h"
#include "letters_speech/tracing/TableShape.h"
#include "letters_speech/tracing/TracingMainScene.h"
#include "tests/support/ActivitySceneTest.h"
#include "tests/support/LogCapture.h"
#include "ui/back_key/HardwareInputManager.h"
#include "ui/scene_loading/UISceneLoader.h"

namespace {

// The x is the strip content's anchored position, and the section counts from 0 for lower case
// through 1 for upper case to 2 for numbers.
struct SectionCase {
    float x;
    int section;
};

class SectionThresholdTest : public ::testing::TestWithParam<SectionCase> {};

TEST_P(SectionThresholdTest, TheStripPositionPicksTheSection) {
    EXPECT_EQ(ShapesTable::SectionAt(GetParam().x), GetParam().section);
}

// The values sit on both sides of the two bounds. Each bound belongs to the section below it:
// 550.01 gives 0 but 550 gives 1, and -549.99 gives 1 but -550 gives 2.
INSTANTIATE_TEST_SUITE_P(Cases, SectionThresholdTest,
                         ::testing::Values(SectionCase{1409.735f, 0}, SectionCase{550.01f, 0}, SectionCase{550, 1},
                                           SectionCase{9.28894f, 1}, SectionCase{-549.99f, 1}, SectionCase{-550, 2},
                                           SectionCase{-1390.631f, 2}));

// The picker is loaded in the constructor, so each test starts with the scene open and whatever
// opening it logged already captured.
class TracingPickerTest : public testsupport::ActivitySceneTest {
protected:
    TracingPickerTest() {
        engine::Log::SetAppLogEnabled(true);
        engine::Log::SetRunReportEnabled(true);
        RegisterScene(TracingMainScene::kName, &TracingMainScene::Build, {"ActivitySelection", "TracingGame"});
        Load(TracingMainScene::kName);
        Step(3);
    }
    ~TracingPickerTest() override {
        engine::Log::SetAppLogEnabled(false);
        engine::Log::SetRunReportEnabled(false);
    }

    // The table is looked up again on each call, so the helpers still work after a test has
    // reloaded the scene.
    ShapesTable& Table() { return *engine::GameObject::FindObjectOfType<ShapesTable>(); }
    engine::RectTransform& Content() { return *Table().contentScroller->Content(); }
    // The content is moved directly, without a drag, and one frame is run so that the table can
    // react to the new position.
    void ScrollTo(float x) {
        Content().SetAnchoredPosition({x, 0});
        Step();
    }
    int Clicks() {
        return static_cast<int>(
            std::count(log.Lines().begin(), log.Lines().end(), "[app] Currently Playing audio Name : OnClick"));
    }
    bool Lit(int section) { return Table().scrollerBgs[static_cast<std::size_t>(section)]->ActiveSelf(); }
    std::string Scene() { return world.Service<engine::SceneManager>().ActiveSceneName(); }

    testsupport::LogCapture log;
};

TEST_F(TracingPickerTest, OpensOnTheLowerCaseSectionWithItsButtonRaised) {
    EXPECT_NEAR(Content().AnchoredPosition().x, ShapesTable::kSectionX[0], 0.01f);
    EXPECT_TRUE(Lit(0));
    EXPECT_FALSE(Lit(1));
    EXPECT_FLOAT_EQ(Table().scrollerBtns[0]->GetTransform()->LocalScale().x, ShapesTable::kChosenScale);
    EXPECT_EQ(Table().lowerShapes.size(), 26u);
    EXPECT_EQ(Table().upperShapes.size(), 26u);
    EXPECT_EQ(Table().numberShapes.size(), 10u);
}

TEST_F(TracingPickerTest, ScrollingAcrossTheBoundsClicksOnceEachTimeTheMiddleComesOrGoes) {
    // Opening the picker may already have clicked, so the checks count from here.
    const int before = Clicks();
    ScrollTo(600);
    EXPECT_EQ(Clicks(), before);
    ScrollTo(500);
    EXPECT_EQ(Clicks(), before + 1);
    EXPECT_TRUE(Lit(1));
    EXPECT_FALSE(Lit(0));
    // From 500 to -500 the strip stays in the middle section, so there is no click.
    ScrollTo(-500);
    EXPECT_EQ(Clicks(), before + 1);
    ScrollTo(-560);
    EXPECT_EQ(Clicks(), before + 2);
    EXPECT_TRUE(Lit(2));
    // This goes from the last section to the first in one frame. The middle is neither entered nor
    // left, so the lit section changes without a click.
    ScrollTo(600);
    EXPECT_EQ(Clicks(), before + 2);
    EXPECT_TRUE(Lit(0));
}

TEST_F(TracingPickerTest, ASectionButtonJumpsAndIsIgnoredWhileAJumpIsMarkedInProgress) {
    // The flag is set by hand to stand for a jump under way, so the call to ToggleIndex must leave
    // the strip where it is. No real jump is running to clear the flag, which is why the test
    // clears it below.
    Table().isClicked = true;
    Table().ToggleIndex(2);
    Step();
    EXPECT_NEAR(Content().AnchoredPosition().x, ShapesTable::kSectionX[0], 0.01f);
    Table().isClicked = false;
    Tap(*engine::GameObject::Find("Numbers"));
    Step(2);
    EXPECT_NEAR(Content().AnchoredPosition().x, ShapesTable::kSectionX[2], 0.01f);
    EXPECT_FALSE(Table().isClicked);
    EXPECT_TRUE(Lit(2));
}

struct FrameCase {
    const char* name;
    int from;
    bool next;
    int to;
};

// The fixture already derives from the gtest base class, so the parameter comes from
// WithParamInterface; TestWithParam would bring that base in a second time.
class FrameMoveTest : public TracingPickerTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameMoveTest, MovesThePickerAFrameWideAndWrapsAtTheEnds) {
    const FrameCase& c = GetParam();
    Table().activeFrame = c.from;
    if (c.next) {
        Table().ClickNext();
    } else {
        Table().ClickPrevious();
    }
    EXPECT_EQ(Table().activeFrame, c.to);
    Step(2);
    // Frames run from -1 to 1 and the offset is the frame times its width. Next lowers the frame,
    // so from 0 it goes to -1, one width to the left, and from -1 it wraps to 1.
    EXPECT_FLOAT_EQ(Table().rect->AnchoredPosition().x, c.to * ShapesTable::kFrameWidth);
    EXPECT_FALSE(Table().move);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, FrameMoveTest,
                         ::testing::Values(FrameCase{"NextFromTheLeftWrapsRight", -1, true, 1},
                                           FrameCase{"NextFromTheMiddle", 0, true, -1},
                                           FrameCase{"PreviousFromTheRightWrapsLeft", 1, false, -1},
                                           FrameCase{"PreviousFromTheMiddle", 0, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TracingPickerTest, AnUpperCaseCellHandsItsSectionAndItselfToTheGame) {
    // The strip is moved to the upper-case section first, so that the cell is in view when it is
    // tapped.
    Tap(*engine::GameObject::Find("Uppercase"));
    Step(2);
    engine::GameObject* cell = engine::GameObject::Find("B-2");
    ASSERT_NE(cell, nullptr);
    Tap(*cell);
    EXPECT_EQ(ShapesManager::shapeManagerReference, ShapesManager::kUpper);
    ASSERT_TRUE(TableShape::selectedShape);
    EXPECT_EQ(TableShape::selectedShape->ID, 2);
    // The tap also fills the shared list with the whole section, ids 1 to 26 in order, which the
    // game needs to step from one figure to the next.
    ASSERT_EQ(ShapesTable::shapes.size(), 26u);
    EXPECT_EQ(ShapesTable::shapes.front().ID, 1);
    EXPECT_EQ(ShapesTable::shapes.back().ID, 26);
    EXPECT_TRUE(StepUntil([&] { return Scene() == "TracingGame"; }, 300));
}

TEST_F(TracingPickerTest, ArrivingFromTheActivitySelectionNamesTheActivity) {
    const auto said = [&] {
        return std::count(log.Lines().begin(), log.Lines().end(), "[app] Currently Playing audio Name : Tracing");
    };
    // The fixture's own load didn't come from the activity selection, so the name hasn't been
    // spoken yet.
    EXPECT_EQ(said(), 0);
    // The previous scene's name is set by hand, and the picker is loaded again because the name is
    // spoken on arrival.
    UISceneLoader::Instance()->PreviousSceneName = "ActivitySelection";
    Load(TracingMainScene::kName);
    Step(3);
    EXPECT_EQ(said(), 1);
}

TEST_F(TracingPickerTest, TheBackKeyLeavesForTheActivitySelection) {
    // The back event is raised directly, in place of a press on the device's key.
    HardwareInputManager::OnBack.Invoke();
    EXPECT_TRUE(StepUntil([&] { return Scene() == "ActivitySelection"; }, 300));
}

}  // namespace
