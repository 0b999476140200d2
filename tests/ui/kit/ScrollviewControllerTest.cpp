/*
 * Tests that the scroll controller flags a drag from begin to end while the base scroll view still
 * handles it, and that a copy made in mid-drag does not inherit that state.
 */
#include "ui/kit/ScrollviewController.h"

#include <gtest/gtest.h>

#include "PullToRefreshTest.h"
#include "engine/core/Instantiate.h"

namespace {

class ScrollviewControllerTest : public kittest::PullToRefreshTest {};

TEST_F(ScrollviewControllerTest, ADragScrollsAndIsFlaggedFromItsBeginToItsEnd) {
    EXPECT_FALSE(scroll->IsScrolling());
    Pull(kShortOfThePull);
    EXPECT_TRUE(scroll->IsScrolling());
    EXPECT_TRUE(scroll->Dragging()) << "the scroll view's own handling ran too";
    EXPECT_LT(ContentY(), 0.0f);
    Release();
    EXPECT_FALSE(scroll->IsScrolling());
    EXPECT_FALSE(scroll->Dragging());
}

TEST_F(ScrollviewControllerTest, ACopyStartsUndragged) {
    Pull(kShortOfThePull);
    // Copied while the pointer still holds the list, since Pull ends without a release. The copy
    // receives no end event of its own, so an inherited flag would stay set.
    engine::GameObject* copy = engine::Instantiate(view->GetGameObject(), canvas->GetTransform());
    auto* copied = copy->GetComponent<Kestrelwood::UI::ScrollviewController>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copied->IsScrolling());
    EXPECT_FALSE(copied->Dragging());
    Release();
}

}  // namespace
