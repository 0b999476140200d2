/*
 * Drives the UI tweens frame by frame and checks the values they leave on real components. Each
 * test starts tweens on a small canvas, advances the world with `Step`, and looks once midway and
 * once at the end, or destroys the target first. Durations are in seconds and steps are frames, so
 * at 60 frames per second a 0.5 s tween needs 30 steps.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "UiTestHelpers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"

namespace {

using engine::UiTweens;

class UiTweensTest : public uitest::UiTest {
public:
    void SetUp() override {
        SetScreen(400, 300);
        canvas = MakeCanvas();
        // Zero anchors, pivot and position put the image at the canvas's corner, so the position
        // tweens start from (0, 0).
        image = MakeRect("image", canvas->GetTransform(), {0, 0}, {0, 0}, {0, 0}, {}, {100, 100})
                    ->GetGameObject()
                    ->AddComponent<engine::Image>();
    }

    engine::Canvas* canvas = nullptr;
    engine::Image* image = nullptr;
};

TEST_F(UiTweensTest, FadesFillsAndMovesReachTheirEndsOnTime) {
    auto* group = canvas->GetGameObject()->AddComponent<engine::CanvasGroup>();
    // The two fades act on separate objects: one on the image's own alpha, the other on the group
    // that sits on the canvas. Each must end at its own target.
    UiTweens::Fade(image, 0.0f, 0.5);
    UiTweens::Fade(group, 0.25f, 0.5);
    UiTweens::FillAmount(image, 0.0f, 0.5);
    UiTweens::AnchorPosX(uitest::UiTest::RectOf(image), 80.0f, 0.5);
    // Both axis tweens write the same anchored position. If either stored a whole vector taken at
    // its start, it would undo the other's axis and the end could not be (80, 40).
    UiTweens::AnchorPosY(uitest::UiTest::RectOf(image), 40.0f, 0.5);
    Step(15);
    EXPECT_GT(image->Alpha(), 0.0f);
    // Halfway, only strict bounds are checked, so the test holds for different easing curves.
    EXPECT_LT(image->Alpha(), 1.0f);
    Step(15);  // 0.5 s at 60 frames per second
    EXPECT_FLOAT_EQ(image->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.0f);
    EXPECT_EQ(uitest::UiTest::RectOf(image)->AnchoredPosition(), (engine::Vector2{80, 40})) << "the axes combine";
}

TEST_F(UiTweensTest, ScrollPositionTweensMoveTheContent) {
    engine::RectTransform* view = MakeRect("view", canvas->GetTransform(), {0, 0}, {0, 0}, {0, 0}, {}, {100, 100});
    // The content is 300 wide in a view of 100, which leaves 200 units to scroll. Without that
    // surplus the horizontal position would have no range to move over.
    engine::RectTransform* content = MakeRect("content", view, {0, 1}, {0, 1}, {0, 1}, {}, {300, 100});
    auto* scroll = view->GetGameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontalNormalizedPosition(1.0f);
    UiTweens::HorizontalNormalizedPosition(scroll, 0.0f, 1.0);
    Step(30);
    EXPECT_GT(scroll->HorizontalNormalizedPosition(), 0.0f);
    EXPECT_LT(scroll->HorizontalNormalizedPosition(), 1.0f);
    Step(30);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(UiTweensTest, ATweenDiesWithItsComponentAndANullOneIsRefused) {
    UiTweens::Fade(image, 0.0f, 1.0);
    engine::Object::DestroyImmediate(image->GetGameObject());
    // The 1 s tween needs 60 frames, so 70 run past its end as well as its updates. `image`
    // dangles from here on.
    Step(70);  // would crash if the setter still ran
    // Capturing starts only now, so the message must come from the refused call below.
    testsupport::LogCapture log;
    EXPECT_FALSE(UiTweens::FillAmount(nullptr, 1.0f, 1.0).IsActive());
    EXPECT_TRUE(log.Contains("fill amount"));
}

}  // namespace
