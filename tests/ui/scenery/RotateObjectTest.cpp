/*
 * Checks a rotator's two modes: equal angles make it spin on without end, different angles make it
 * swing between them. The angle is read about the y axis after stepping the world.
 */
#include "ui/scenery/RotateObject.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

class RotateObjectTest : public testsupport::WorldTest {
public:
    RotateObject* Make() { return engine::GameObject::Create("Fan")->AddComponent<RotateObject>(); }
    static float Y(RotateObject* r) { return r->GetTransform()->LocalEulerAngles().y; }
};

TEST_F(RotateObjectTest, WithEqualAnglesItSpinsOneDegreeAFrameWhateverTheFrameRate) {
    RotateObject* rotate = Make();
    rotate->StartRotation(20, 20, true);
    Step(10);
    EXPECT_FLOAT_EQ(Y(rotate), 10.0f);
    // A quarter of the time scale must not slow the spin: ten more frames still add ten degrees.
    world.GetClock().SetTimeScale(0.25);
    Step(10);
    EXPECT_FLOAT_EQ(Y(rotate), 20.0f);
}

TEST_F(RotateObjectTest, WithTwoAnglesItSwingsBetweenThemAndStopsWhenSwitchedOff) {
    RotateObject* rotate = Make();
    rotate->StartRotation(-30, 30, true);
    // Each starts beyond the opposite end of the swing, so the first sample replaces both.
    float low = 90, high = -90;
    for (int frame = 0; frame < 240; ++frame) {
        Step();
        low = std::min(low, Y(rotate));
        high = std::max(high, Y(rotate));
    }
    EXPECT_GE(low, -30.0f);
    EXPECT_LE(high, 30.0f);
    // Being within the limits would also hold for an object that never moved; these two lines
    // demand that it comes close to both ends.
    EXPECT_LT(low, -25.0f);
    EXPECT_GT(high, 25.0f);
    rotate->isRotate = false;
    const float held = Y(rotate);
    Step(30);
    EXPECT_FLOAT_EQ(Y(rotate), held);
}

}  // namespace
