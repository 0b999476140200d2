// Two-finger zoom of a picture: each edge moves by the change of the fingers' distance, never below the
// first size, and the picture keeps covering its frame.
#include <gtest/gtest.h>

#include "PictureFrameTest.h"
#include "ui/drag/PinchZoom.h"

namespace {

using engine::Vector2;

class PinchZoomTest : public dragtest::PictureFrameTest {
protected:
    void SetUp() override {
        PictureFrameTest::SetUp();
        PinchZoom::isPinchZooming = false;
        zoom = picture->GetGameObject()->AddComponent<PinchZoom>();
        Step();  // the first size is taken when it starts
    }
    // Moves the second finger and steps one frame.
    void SecondFingerTo(float x) {
        input.InjectTouchMove(2, {x, 360});
        Step();
    }
    // How far every edge lies outside its place at the first size.
    void ExpectGrowth(float pixels) {
        ExpectNear(picture->OffsetMin(), {-100 - pixels, -50 - pixels});
        ExpectNear(picture->OffsetMax(), {100 + pixels, 50 + pixels});
    }

    PinchZoom* zoom = nullptr;
};

TEST_F(PinchZoomTest, SpreadingGrowsEveryEdgeAndPinchingStopsAtTheFirstSize) {
    ExpectNear(zoom->originalSize, {600, 400});
    input.InjectTouchDown(1, {540, 360});
    input.InjectTouchDown(2, {740, 360});
    Step();
    EXPECT_TRUE(PinchZoom::isPinchZooming);
    ExpectGrowth(0);

    SecondFingerTo(760);  // 20 pixels further apart
    ExpectGrowth(20);
    SecondFingerTo(740);  // back to the first size, which is allowed
    ExpectGrowth(0);
    SecondFingerTo(720);  // below it: nothing changes
    ExpectGrowth(0);

    input.InjectTouchUp(2, {720, 360});
    Step(2);
    EXPECT_FALSE(PinchZoom::isPinchZooming);
}

TEST_F(PinchZoomTest, OneFingerNeitherZoomsNorCountsAsAPinch) {
    input.InjectTouchDown(1, {540, 360});
    Step();
    input.InjectTouchMove(1, {500, 300});
    Step();
    EXPECT_FALSE(PinchZoom::isPinchZooming);
    EXPECT_EQ(zoom->HandlePinch(), 0.0f);
    ExpectGrowth(0);
}

TEST_F(PinchZoomTest, ZoomStepsFromAGivenSize) {
    struct Case {
        float grownBy;
        float factor;
        float grownAfter;
    };
    const Case cases[] = {
        {0, 20, 20}, {0, -20, 0}, {30, -20, 10}, {20, -20, 0}, {10, -20, 10}, {15, 0, 15},
    };
    for (const Case& c : cases) {
        picture->SetOffsetMin({-100 - c.grownBy, -50 - c.grownBy});
        picture->SetOffsetMax({100 + c.grownBy, 50 + c.grownBy});
        zoom->DoZoom(c.factor);
        SCOPED_TRACE(::testing::Message() << "grown by " << c.grownBy << ", factor " << c.factor);
        ExpectGrowth(c.grownAfter);
    }
}

TEST_F(PinchZoomTest, ZoomingOutAtAnEdgeMovesThePictureToKeepTheFrameCovered) {
    // 50 pixels larger each way, panned right until its left edge meets the frame's.
    picture->SetOffsetMin({-150, -100});
    picture->SetOffsetMax({150, 100});
    picture->SetPosition({1.5f, 0, 0});
    ASSERT_NEAR(picture->OffsetMin().x, 0, 1e-2f);

    zoom->DoZoom(-20);
    ExpectNear(picture->Position().XY(), {1.3f, 0});
    ExpectNear(picture->OffsetMin(), {0, -80});
    ExpectNear(picture->OffsetMax(), {260, 80});
}

TEST_F(PinchZoomTest, SwitchingOffMidPinchClearsTheFlag) {
    input.InjectTouchDown(1, {540, 360});
    input.InjectTouchDown(2, {740, 360});
    Step();
    ASSERT_TRUE(PinchZoom::isPinchZooming);
    zoom->SetEnabled(false);
    EXPECT_FALSE(PinchZoom::isPinchZooming);
}

}  // namespace
