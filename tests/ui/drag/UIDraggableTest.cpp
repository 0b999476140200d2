// Panning a picture in its frame with one finger: it follows the pointer only as far as its edges stay
// outside the frame, and never while two fingers are down.
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "PictureFrameTest.h"
#include "ui/drag/PinchZoom.h"
#include "ui/drag/UIDraggable.h"

namespace {

using engine::Vector2;

class UIDraggableTest : public dragtest::PictureFrameTest {
protected:
    void SetUp() override {
        PictureFrameTest::SetUp();
        UIDraggable::IsDragging = false;
        PinchZoom::isPinchZooming = false;
        pan = picture->GetGameObject()->AddComponent<UIDraggable>();
        Step();
    }
    // Presses the picture's centre and moves past the drag threshold, so the drag has begun at (660, 360).
    void BeginMouseDrag() {
        Press({640, 360});
        MoveTo({660, 360});
    }
    Vector2 At() const { return picture->Position().XY(); }

    UIDraggable* pan = nullptr;
};

TEST_F(UIDraggableTest, ThePictureFollowsThePointerUpToItsEdges) {
    EXPECT_EQ(pan->canvas.Get(), canvas);
    BeginMouseDrag();
    EXPECT_TRUE(UIDraggable::IsDragging);
    ExpectNear(At(), {0, 0});

    MoveTo({690, 380});  // 30 and 20 pixels on from where the drag began
    ExpectNear(At(), {0.3f, 0.2f});

    // Far right and up: the left edge stops at the frame's left edge, the bottom edge at its bottom.
    MoveTo({1100, 700});
    ExpectNear(At(), {1.0f, 0.5f});
    ExpectNear(picture->OffsetMin(), {0, 0});

    // Far left and down: the right and top edges stop at the frame's.
    MoveTo({100, 20});
    ExpectNear(At(), {-1.0f, -0.5f});
    ExpectNear(picture->OffsetMax(), {0, 0});

    input.InjectMouseUp({100, 20});
    Step();
    EXPECT_FALSE(UIDraggable::IsDragging);
    ExpectNear(At(), {-1.0f, -0.5f});
}

TEST_F(UIDraggableTest, ASecondFingerStopsThePan) {
    input.InjectTouchDown(1, {640, 360});
    Step();
    input.InjectTouchMove(1, {660, 360});
    Step();
    ASSERT_TRUE(UIDraggable::IsDragging);
    input.InjectTouchDown(2, {1000, 650});
    Step();
    input.InjectTouchMove(1, {720, 400});
    Step();
    ExpectNear(At(), {0, 0});
}

TEST_F(UIDraggableTest, APinchUnderWayStopsThePan) {
    BeginMouseDrag();
    PinchZoom::isPinchZooming = true;
    MoveTo({720, 400});
    ExpectNear(At(), {0, 0});
    PinchZoom::isPinchZooming = false;
    MoveTo({740, 400});
    ExpectNear(At(), {0.8f, 0.4f});
}

TEST_F(UIDraggableTest, SwitchingThePictureOffMidDragClearsTheFlag) {
    BeginMouseDrag();
    ASSERT_TRUE(UIDraggable::IsDragging);
    picture->GetGameObject()->SetActive(false);
    EXPECT_FALSE(UIDraggable::IsDragging);
}

TEST_F(UIDraggableTest, WithoutACanvasItLogsOnceAndStaysPut) {
    testsupport::LogCapture log;
    auto* loose = engine::RectTransform::CreateObject("Loose");
    auto* stray = loose->AddComponent<UIDraggable>();
    EXPECT_EQ(log.Lines().size(), 1u);
    engine::PointerEventData data;
    data.position = {900, 500};
    stray->OnBeginDrag(data);
    data.position = {1000, 600};
    stray->OnDrag(data);
    stray->OnEndDrag(data);
    EXPECT_EQ(loose->GetTransform()->Position().XY(), Vector2(0, 0));
}

}  // namespace
