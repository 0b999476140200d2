/*
 * Checks scrolling by driving a ScrollRect directly with pointer data and reading where its
 * content ends up. The content's anchored position is the underlying state: normalized positions
 * are derived from it, and drags, inertia, the wheel and the setters move it. Frames have to be
 * stepped for anything that takes time, such as gliding on or springing back.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "LogCapture.h"
#include "UiTestHelpers.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::RectTransform;
using engine::ScrollRect;
using engine::Vector2;

// A 200x100 viewport at (100, 100) with content anchored to its top-left, 400x300.
class ScrollRectTest : public uitest::UiTest {
public:
    // The content is 200 larger than the viewport on both axes, so 200 is the full travel that
    // normalized positions are fractions of.
    void SetUp() override {
        SetScreen(800, 600);
        canvas = MakeCanvas();
        viewport = MakeRect("viewport", canvas->GetTransform(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 100});
        viewport->GetGameObject()->AddComponent<engine::RectMask2D>();
        content = MakeRect("content", viewport, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {400, 300});
        scroll = viewport->GetGameObject()->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetViewport(viewport);
        // Added last, so nothing reported while the parts are being wired up ends in the list.
        scroll->OnValueChanged().Add([this](Vector2 p) { changes.push_back(p); });
    }
    // Plays a whole gesture in the order the handlers expect: prepare, begin, moves, end. A frame
    // follows each move, so the drag takes time and can build up a velocity. From x 200 to 120 in
    // four steps the pointer visits 180, 160, 140 and 120.
    void Drag(Vector2 from, Vector2 to, int steps = 4) {
        auto data = Pointer(from.x, from.y);
        scroll->OnInitializePotentialDrag(data);
        scroll->OnBeginDrag(data);
        for (int i = 1; i <= steps; ++i) {
            data.position = from + (to - from) * (static_cast<float>(i) / steps);
            scroll->OnDrag(data);
            Step();
        }
        scroll->OnEndDrag(data);
    }

    engine::Canvas* canvas = nullptr;
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<Vector2> changes;
};

TEST_F(ScrollRectTest, NormalizedPositionFollowsContentChanges) {
    // Content top-left at the viewport's: left end horizontally, top end vertically.
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.0f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);

    content->SetAnchoredPosition({-100, 50});  // 100 of 200 hidden to the left, 50 of 200 above
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.5f);
    // Vertical positions count from the bottom, so the hidden part above is subtracted: 1 - 50 /
    // 200 = 0.75.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.75f);

    content->SetSizeDelta({600, 300});  // wider content, same offset: 100 of 400 hidden to the left
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.25f);

    content->SetSizeDelta({150, 80});  // smaller than the viewport: reads 0, or 1 when shifted past it
    content->SetAnchoredPosition({0, 0});
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, SettingTheNormalizedPositionMovesTheContent) {
    // Far right and bottom. The content moves left by 1 * 200 and up by (1 - 0) * 200.
    scroll->SetNormalizedPosition({1.0f, 0.0f});
    EXPECT_EQ(content->AnchoredPosition(), (Vector2{-200, 200}));
    // Setting one axis leaves the other as it was: x becomes -0.25 * 200 = -50, while the reported
    // y stays 0.
    scroll->SetHorizontalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -50);
    ASSERT_FALSE(changes.empty());
    EXPECT_FLOAT_EQ(changes.back().x, 0.25f);
    EXPECT_FLOAT_EQ(changes.back().y, 0.0f);
}

TEST_F(ScrollRectTest, ANormalizedPositionThatIsNotANumberLeavesTheContentWhereItIs) {
    scroll->SetNormalizedPosition({0.5f, 0.5f});
    const Vector2 before = content->AnchoredPosition();
    // Capture starts after the valid call, so the two lines counted below belong to the two
    // rejected values, one each.
    testsupport::LogCapture log;
    scroll->SetHorizontalNormalizedPosition(std::numeric_limits<float>::quiet_NaN());
    scroll->SetVerticalNormalizedPosition(std::numeric_limits<float>::infinity());
    EXPECT_EQ(content->AnchoredPosition(), before);
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.5f);
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(ScrollRectTest, DragMovesOnlyAlongEnabledAxesAndInertiaGlidesOn) {
    scroll->SetVertical(false);
    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    // The pointer moves by (-80, 20); with the vertical axis off only the -80 may reach the
    // content.
    Drag({200, 150}, {120, 170});
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -80);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0) << "vertical scrolling is off";
    EXPECT_LT(scroll->Velocity().x, 0.0f);
    const float released = content->AnchoredPosition().x;
    Step();
    EXPECT_LT(content->AnchoredPosition().x, released) << "it keeps moving after the release";
    scroll->StopMovement();
    const float stopped = content->AnchoredPosition().x;
    Step(3);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, stopped);
    EXPECT_EQ(scroll->Velocity(), (Vector2{}));
}

TEST_F(ScrollRectTest, DecelerationBringsInertiaToRest) {
    // The glide ends near -300, beyond the 200 of travel, so limits at the edges would spoil the
    // measurement.
    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    scroll->SetVelocity({-600, 0});
    // At 1/60 s a frame this is ten seconds, enough for the decaying speed to reach exactly zero.
    Step(600);
    EXPECT_EQ(scroll->Velocity(), (Vector2{}));
    // Exponential decay over frames of 1/60 s: the whole glide is about v / ln(1 / rate) = 600 / 2 = 300.
    EXPECT_NEAR(content->AnchoredPosition().x, -300, 25);
}

TEST_F(ScrollRectTest, ClampedStopsAtTheEdgesAndElasticSpringsBack) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Drag({200, 150}, {260, 150});  // pulling right at the left end
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 0);

    scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    // Without inertia the way back to the edge comes from the elastic pull alone, not from speed
    // left over from the drag.
    scroll->SetInertia(false);
    Drag({200, 150}, {260, 150});
    const float pulled = content->AnchoredPosition().x;
    EXPECT_GT(pulled, 0.0f);
    EXPECT_LT(pulled, 60.0f) << "pulling past the edge gives less than the pointer moved";
    Step(120);
    EXPECT_NEAR(content->AnchoredPosition().x, 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, WheelScrollsTheVerticalAxis) {
    scroll->SetHorizontal(false);
    // Two notches at 10 each move the content by 20. Towards the top less is hidden above, so y
    // drops from 100 to 80.
    scroll->SetScrollSensitivity(10);
    content->SetAnchoredPosition({0, 100});
    auto data = Pointer(150, 150);
    data.scrollDelta = {0, 2};  // wheel up: towards the top
    scroll->OnScroll(data);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 80);
}

}  // namespace
