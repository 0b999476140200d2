/*
 * Checks the buttons that slide a menu's content: how far a press moves it, when presses are
 * dropped and which button stays usable. Each press starts a tween and sets ButtonPressed, and the
 * tests let time run and then read the height and the flags. The last test moves a row sideways
 * and looks at the effect on a hint animation in different scenes.
 */
#include "ui/paging/ScrollButtonHandler.h"

#include <gtest/gtest.h>

#include "PagingTest.h"
#include "activity_framework/drag_drop/MerrowinDrag.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "ui/hints/BottomMenuItemAnimation.h"

namespace {

// A menu's content with its up and down buttons; the content's heights are world = local = anchored.
class ScrollButtonHandlerTest : public pagingtest::PagingTest {
public:
    ScrollButtonHandlerTest() {
        menu = engine::RectTransform::CreateObject("MenuContent");
        handler = menu->AddComponent<ScrollButtonHandler>();
        handler->MaxValue = 200.0f;
        handler->MinValue = 0.0f;
        handler->Up = engine::RectTransform::CreateObject("Up")->AddComponent<engine::Button>();
        handler->Down = engine::RectTransform::CreateObject("Down")->AddComponent<engine::Button>();
        // Lets the handler start with its limits and buttons already set; the state of the buttons
        // at the start depends on it.
        Step();
    }
    float Y() const { return menu->GetTransform()->Position().y; }
    void SetY(float y) { engine::RectTransform::Of(menu)->SetAnchoredPosition({0, y}); }

    engine::GameObject* menu = nullptr;
    ScrollButtonHandler* handler = nullptr;
};

TEST_F(ScrollButtonHandlerTest, StartsWithOnlyDownUsable) {
    EXPECT_FALSE(handler->Up->Interactable());
    EXPECT_TRUE(handler->Down->Interactable());
}

TEST_F(ScrollButtonHandlerTest, APressMovesTheMenuAndPressesDuringTheMoveAreDropped) {
    handler->MoveContentPanel(100.0f);
    EXPECT_TRUE(handler->ButtonPressed);
    // The move is still under way here, while 0.35 seconds in all is enough to finish it.
    Seconds(0.15);
    handler->MoveContentPanel(100.0f);  // dropped, not queued
    Seconds(0.2);
    EXPECT_FLOAT_EQ(Y(), 100.0f);
    EXPECT_FALSE(handler->ButtonPressed);
    // A queued second press would have carried the menu on to 200 by now.
    Seconds(1);
    EXPECT_FLOAT_EQ(Y(), 100.0f);

    handler->MoveContentPanel(-60.0f);
    Seconds(0.35);
    EXPECT_FLOAT_EQ(Y(), 40.0f) << "the next press works";
}

TEST_F(ScrollButtonHandlerTest, TheButtonsShowWhichWayTheMenuCanStillGo) {
    struct Press {
        float distance;
        float height;
        bool up, down;
    };
    // Each row goes on from the height the last one left: 0, 100, 200, 250, 0. The third row
    // passes MaxValue, 200, and still moves the full distance, so the limits switch the buttons
    // and do not clamp the menu.
    const Press presses[] = {
        {100.0f, 100.0f, false, true},  // between the ends: unchanged
        {100.0f, 200.0f, true, false},  // at the top end
        {50.0f, 250.0f, true, false},
        {-250.0f, 0.0f, false, true},  // at the bottom end
    };
    for (const Press& s : presses) {
        handler->MoveContentPanel(s.distance);
        Seconds(0.35);
        EXPECT_FLOAT_EQ(Y(), s.height);
        EXPECT_EQ(handler->Up->Interactable(), s.up) << s.height;
        EXPECT_EQ(handler->Down->Interactable(), s.down) << s.height;
    }
}

TEST_F(ScrollButtonHandlerTest, ADownPressBelowZeroDoesNothingAndTheNextPressWorks) {
    // Puts the menu below MinValue, a height that presses in the table above never reach.
    SetY(-10.0f);
    handler->MoveContentPanel(-50.0f);
    EXPECT_FALSE(handler->ButtonPressed);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Y(), -10.0f);

    handler->MoveContentPanel(50.0f);
    EXPECT_FLOAT_EQ(Y(), 0.0f) << "a menu below zero is put at zero at once";
    Seconds(0.35);
    // The target comes from the height before the jump to zero: -10 + 50 = 40, not 50.
    EXPECT_FLOAT_EQ(Y(), 40.0f) << "and goes to where it was plus the distance";
}

TEST_F(ScrollButtonHandlerTest, AMoveKilledBeforeItsEndDoesNotBlockLaterPresses) {
    handler->MoveContentPanel(100.0f);
    Seconds(0.1);
    // Ends the tween partway, so the flag has to be released on a kill as well as on a normal
    // finish, or later presses would be dropped.
    engine::TweenManager::Current().KillTarget(menu->GetTransform());
    EXPECT_FALSE(handler->ButtonPressed);
    // Read rather than assumed, because the height after 0.1 seconds depends on the tween's timing
    // and easing.
    const float stopped = Y();
    handler->MoveContentPanel(100.0f);
    Seconds(0.35);
    EXPECT_FLOAT_EQ(Y(), stopped + 100.0f);
}

TEST_F(ScrollButtonHandlerTest, ASidewaysMoveStopsTheRowHintOnlyInTheAssemblyAndFarmGames) {
    struct Case {
        const char* scene;
        bool stops;
    };
    // The same row, hint and press are built for each scene; only the name of the loaded scene
    // differs.
    for (const Case& c : {Case{"FarmAnimals", true}, Case{"VehicleAssemblyNew", true}, Case{"KidsSalon", false}}) {
        SCOPED_TRACE(c.scene);
        // The scene is registered with an empty builder, so the objects below are the ones the
        // test uses.
        engine::SceneRegistry::Register(c.scene, [] {});
        world.Service<engine::SceneManager>().LoadScene(c.scene);
        Step();
        engine::GameObject* row = engine::RectTransform::CreateObject("Row");
        engine::GameObject* item = engine::RectTransform::CreateObject("Item", row->GetTransform());
        item->AddComponent<com::Merrowin::Events::MerrowinDrag>();
        auto* hint = engine::GameObject::Create("RowHint")->AddComponent<BottomMenuItemAnimation>();
        hint->ContentParentObj = row;
        auto* sideways = row->AddComponent<ScrollButtonHandler>();
        Step();
        Seconds(1.6);
        // Proves that the hint is moving the item before the press; without this, a hint that
        // never started would look like one that was stopped.
        ASSERT_TRUE(engine::TweenManager::Current().IsTweeningTarget(item->GetTransform()));

        const float x = row->GetTransform()->Position().x;
        sideways->MoveContentPanelHorizontal(-120.0f);
        // Checked before any time passes, so the hint must be stopped by the press itself and not
        // by the end of its own tween.
        EXPECT_EQ(!engine::TweenManager::Current().IsTweeningTarget(item->GetTransform()), c.stops);
        Seconds(0.35);
        // The row moves by the full distance in all three scenes, whether or not the hint was
        // stopped.
        EXPECT_FLOAT_EQ(row->GetTransform()->Position().x, x - 120.0f);
    }
}

}  // namespace
