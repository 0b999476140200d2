/*
 * Checks a hint that pulses one item of the bottom row after 1.5 seconds without a touch. Normally
 * it picks the first child whose drag relay is enabled, but in some scenes it picks the first
 * child regardless and switches the row's layout off. Pressing an item stops the pulse, and
 * releasing it starts the wait again. Tests enter a scene, build the row with its hint, and then
 * advance time or send pointer events.
 */
#include "ui/hints/BottomMenuItemAnimation.h"

#include <gtest/gtest.h>

#include "HintTest.h"
#include "activity_framework/drag_drop/MerrowinDrag.h"
#include "engine/events/ExecuteEvents.h"
#include "engine/events/IPointerDownHandler.h"
#include "engine/events/IPointerUpHandler.h"
#include "engine/ui/HorizontalLayoutGroup.h"

namespace {

using com::Merrowin::Events::MerrowinDrag;

// A bottom row of four draggable items; the first can no longer be dragged.
class BottomMenuItemAnimationTest : public hinttest::HintTest {
public:
    // The first item's relay is disabled by default, which makes child 1 the expected choice. The
    // row is complete before the hint is created, and the closing Step runs the hint's first
    // frame, where it is scheduled.
    void Build(bool firstDraggable = false) {
        row = MakeRow("ItemRow", 4);
        layout = row->AddComponent<engine::HorizontalLayoutGroup>();
        for (int i = 0; i < 4; ++i) Child(row, i)->AddComponent<MerrowinDrag>();
        Child(row, 0)->GetComponent<MerrowinDrag>()->SetEnabled(firstDraggable);
        hint = engine::GameObject::Create("RowHint")->AddComponent<BottomMenuItemAnimation>();
        hint->ContentParentObj = row;
        hint->StarAnimPos = {1.2f, 1.2f, 1.0f};
        Step();
    }
    // The finger on the item the drag relay started last, through the engine's pointer events.
    void Press() {
        // The press goes to the item named by sp, which need not be the one pulsing. sp is
        // dereferenced, so Build has to come first.
        engine::PointerEventData data;
        engine::ExecuteEvents::Execute<engine::IPointerDownHandler>(MerrowinDrag::sp->GetGameObject(), data,
                                                                    &engine::IPointerDownHandler::OnPointerDown);
    }
    void Release() {
        engine::PointerEventData data;
        engine::ExecuteEvents::Execute<engine::IPointerUpHandler>(MerrowinDrag::sp->GetGameObject(), data,
                                                                  &engine::IPointerUpHandler::OnPointerUp);
    }

    engine::GameObject* row = nullptr;
    engine::HorizontalLayoutGroup* layout = nullptr;
    BottomMenuItemAnimation* hint = nullptr;
};

TEST_F(BottomMenuItemAnimationTest, HintsTheFirstDraggableItemOneAndAHalfSecondsIn) {
    EnterScene("KidsRoomArrangement");
    Build();
    EXPECT_EQ(BottomMenuItemAnimation::instance.Get(), hint);
    EXPECT_TRUE(hint->SecondClick) << "scheduled on the first frame";
    // 1.4 s and then 0.2 s more bracket the 1.5 s delay from both sides.
    Seconds(1.4);
    EXPECT_FALSE(Pulsing(Child(row, 1)));
    Seconds(0.2);
    EXPECT_EQ(hint->randomObject.Get(), Child(row, 1)) << "item 0 has no enabled drag relay";
    EXPECT_TRUE(Pulsing(Child(row, 1)));
    EXPECT_TRUE(hint->FirstClick);
}

TEST_F(BottomMenuItemAnimationTest, HoldingAnItemStopsTheHintAtOnceAndItReturnsAfterRelease) {
    EnterScene("KidsRoomArrangement");
    Build();
    Seconds(2);
    ASSERT_TRUE(Pulsing(Child(row, 1)));

    Press();
    Step();
    EXPECT_FALSE(Pulsing(Child(row, 1))) << "stopped on the next frame";
    // The pulse changes the scale, so stopping it must also restore the normal size.
    EXPECT_FLOAT_EQ(ScaleX(Child(row, 1)), 1.0f);
    EXPECT_TRUE(layout->Enabled());
    // Twice the delay, so a wait that ran on during the press would have brought the pulse back.
    Seconds(3);
    EXPECT_FALSE(Pulsing(Child(row, 1))) << "nothing comes back while the finger stays";

    Child(row, 1)->GetComponent<MerrowinDrag>()->SetEnabled(false);  // that item was placed
    Release();
    // The wait counts from the release, not from the press or the earlier pulse, so nothing may
    // show at 1.4 s.
    Seconds(1.4);
    EXPECT_FALSE(Pulsing(Child(row, 2)));
    Seconds(0.2);
    EXPECT_TRUE(Pulsing(Child(row, 2))) << "back 1.5 s after release, on the first item still draggable";
}

TEST_F(BottomMenuItemAnimationTest, InTheAssemblyAndFarmGamesTheFirstChildPulsesWithTheLayoutOff) {
    struct Case {
        const char* scene;
        int hinted;
        bool layoutOn;
    };
    // Child 0 pulses in the first two scenes although its relay is disabled; in the third the
    // relay decides, which gives child 1.
    const Case cases[] = {{"VehicleAssemblyNew", 0, false}, {"FarmAnimals", 0, false}, {"PetSaloonMain", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        EnterScene(c.scene);
        Build();
        // The layout starts in the opposite state, so the later check passes only if the hint
        // itself has set it.
        layout->SetEnabled(!c.layoutOn);
        Seconds(1.6);
        EXPECT_TRUE(Pulsing(Child(row, c.hinted)));
        Seconds(0.2);
        EXPECT_EQ(layout->Enabled(), c.layoutOn);
    }
}

TEST_F(BottomMenuItemAnimationTest, WithoutAnyDraggableItemThePreviousChoiceStays) {
    EnterScene("KidsRoomArrangement");
    Build();
    Seconds(2);
    engine::GameObject* hinted = hint->randomObject.Get();
    for (int i = 0; i < 4; ++i) Child(row, i)->GetComponent<MerrowinDrag>()->SetEnabled(false);
    // Called directly to make a new choice without waiting. With no relay enabled, the earlier
    // choice is kept and not cleared.
    hint->RandomizationOfChild();
    EXPECT_EQ(hint->randomObject.Get(), hinted);
}

TEST_F(BottomMenuItemAnimationTest, AnEmptyRowSchedulesNothing) {
    EnterScene("KidsRoomArrangement");
    // Build cannot be used here, since it reaches for four children.
    row = MakeRow("ItemRow", 0);
    hint = engine::GameObject::Create("RowHint")->AddComponent<BottomMenuItemAnimation>();
    hint->ContentParentObj = row;
    // Twice the usual delay, so a hint that had been scheduled would have chosen an item by now.
    Seconds(3);
    EXPECT_FALSE(hint->SecondClick);
    EXPECT_FALSE(hint->IsInvoking("StartAnim"));
    EXPECT_FALSE(hint->randomObject);
}

}  // namespace
