/*
 * Shows and hides a pointer that glides from its own place to a target, and checks its position,
 * its active state and its tweens at set times. ShowHelper activates the pointer and, when its
 * flag is true, starts a repeating glide of one second; HideHelper ends the glide and deactivates
 * the pointer.
 */
#include "ui/hints/Helper2D.h"

#include <gtest/gtest.h>

#include "HintTest.h"
#include "LogCapture.h"

namespace {

class Helper2DTest : public hinttest::HintTest {
public:
    Helper2DTest() {
        engine::GameObject* guide = engine::GameObject::Create("Guide");
        // Pointer and target are both children of the guide, so their local positions are in the
        // same space. The pointer starts hidden at scale 0.2, which lets a test see that showing
        // it sets the scale to 1.
        pointer = engine::GameObject::Create("Hand", guide->GetTransform());
        pointer->GetTransform()->SetLocalScale({0.2f, 0.2f, 1.0f});
        pointer->SetActive(false);
        engine::GameObject* target = engine::GameObject::Create("Drop", guide->GetTransform());
        target->GetTransform()->SetLocalPosition({4.0f, 2.0f, 0.0f});
        helper = guide->AddComponent<Helper2D>();
        helper->helperTransform = pointer->GetTransform();
        helper->targetTransform = target->GetTransform();
    }
    engine::Vector3 At() const { return pointer->GetTransform()->LocalPosition(); }

    engine::GameObject* pointer = nullptr;
    Helper2D* helper = nullptr;
};

TEST_F(Helper2DTest, ShowsThePointerGlidingToItsTargetAgainAndAgainUntilHidden) {
    helper->ShowHelper("drag_cake", true);
    EXPECT_TRUE(pointer->ActiveSelf());
    EXPECT_FLOAT_EQ(pointer->GetTransform()->LocalScale().x, 1.0f);
    // At a constant speed x would be 3.8 here, outside the tolerance of 0.05, so the glide has to
    // slow down towards its end.
    Seconds(0.95);
    EXPECT_NEAR(At().x, 4.0f, 0.05f) << "one glide takes a second";
    EXPECT_NEAR(At().y, 2.0f, 0.05f);
    Seconds(0.1);
    EXPECT_LT(At().x, 1.0f) << "each glide starts from the start again";

    helper->HideHelper();
    EXPECT_FALSE(pointer->ActiveSelf());
    EXPECT_FALSE(Pulsing(pointer));
}

TEST_F(Helper2DTest, WithoutTheMoveFlagThePointerOnlyShows) {
    helper->ShowHelper("tap", false);
    Seconds(0.5);
    EXPECT_TRUE(pointer->ActiveSelf());
    EXPECT_EQ(At(), (engine::Vector3{0.0f, 0.0f, 0.0f}));
}

TEST_F(Helper2DTest, ShowingAgainReplacesTheGlide) {
    helper->ShowHelper("first", true);
    Seconds(0.5);
    helper->ShowHelper("second", true);
    // At 0.6 s the first glide would still be running, so a count of one proves that it was
    // replaced and not joined.
    Seconds(0.1);
    EXPECT_EQ(engine::TweenManager::Current().TweensOf(pointer->GetTransform()).size(), 1u);
}

TEST_F(Helper2DTest, AMissingPointerIsReportedNotDereferenced) {
    testsupport::LogCapture log;
    helper->helperTransform = nullptr;
    helper->ShowHelper("none", true);
    helper->HideHelper();
    EXPECT_TRUE(log.Contains("no pointer"));
}

}  // namespace
