/*
 * Plays the click bounce and the show/hide scaling of ClickAnimator over simulated time and reads
 * the object's x scale at chosen moments. Both effects scale the same transform, so the middle
 * case starts a bounce while a hide is running and checks which of the two survives.
 */
#include "ui/hints/ClickAnimator.h"

#include <gtest/gtest.h>

#include "HintTest.h"

namespace {

using ClickAnimatorTest = hinttest::HintTest;

TEST_F(ClickAnimatorTest, AClickSqueezesToNineTenthsAndBack) {
    auto* clicker = engine::RectTransform::CreateObject("Button")->AddComponent<ClickAnimator>();
    engine::GameObject* button = clicker->GetGameObject();
    clicker->OnClicked();
    Seconds(0.2);
    EXPECT_NEAR(ScaleX(button), 0.9f, 1e-4f);
    // The bounce has two halves of 0.2 s, so 0.4 s after the click the scale is back at 1 and no
    // tween may be left.
    Seconds(0.2);
    EXPECT_NEAR(ScaleX(button), 1.0f, 1e-4f);
    EXPECT_FALSE(Pulsing(button));
}

TEST_F(ClickAnimatorTest, AClickCutsARunningAnimationShortWithoutCompletingIt) {
    auto* clicker = engine::RectTransform::CreateObject("Button")->AddComponent<ClickAnimator>();
    engine::GameObject* button = clicker->GetGameObject();
    clicker->ToggleObject(false);
    Seconds(0.1);
    const float partWay = ScaleX(button);
    ASSERT_GT(partWay, 0.0f);
    clicker->OnClicked();
    EXPECT_FLOAT_EQ(ScaleX(button), partWay) << "the hide is not jumped to its end";
    Seconds(0.4);
    EXPECT_NEAR(ScaleX(button), 1.0f, 1e-4f) << "only the bounce plays on";
}

TEST_F(ClickAnimatorTest, ToggleGrowsIntoViewOrShrinksAway) {
    auto* clicker = engine::RectTransform::CreateObject("Panel")->AddComponent<ClickAnimator>();
    engine::GameObject* panel = clicker->GetGameObject();
    clicker->ToggleObject(false);
    Seconds(0.5);
    EXPECT_NEAR(ScaleX(panel), 0.0f, 1e-4f);
    clicker->ToggleObject(true);
    // Half of the 0.5 s growth; only the open range is checked, so the easing curve stays free.
    Seconds(0.25);
    EXPECT_GT(ScaleX(panel), 0.0f);
    EXPECT_LT(ScaleX(panel), 1.0f);
    Seconds(0.25);
    EXPECT_NEAR(ScaleX(panel), 1.0f, 1e-4f);
}

}  // namespace
