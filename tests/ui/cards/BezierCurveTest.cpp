#include "ui/cards/BezierCurve.h"

#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

using engine::Vector3;
using Kestrelwood::Common::BezierCurve;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(BezierCurveTest, PointsAndHeadingsFollowTheControls) {
    // Up out of the start, across the top, down into the end.
    const BezierCurve arch({0, 0, 0}, {0, 3, 0}, {3, 3, 0}, {3, 0, 0});
    struct Case {
        float t;
        Vector3 point;
        float angle;
    };
    const Case cases[] = {
        {0.0f, {0, 0, 0}, 90},
        {0.5f, {1.5f, 2.25f, 0}, 0},
        {1.0f, {3, 0, 0}, -90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        ExpectNear(arch.Point(c.t), c.point);
        EXPECT_NEAR(arch.Angle2d(c.t), c.angle, 1e-4f);
    }
    // Just past an end the curve goes on the way it was heading.
    EXPECT_LT(arch.Point(1.001f).y, 0);
    EXPECT_LT(arch.Point(-0.001f).y, 0);
}

TEST(BezierCurveTest, AStalledHeadingFallsBackToTheWholeCurvesDirection) {
    // The end control sits on the end point, so the curve stops turning there.
    const BezierCurve stalled({0, 0, 0}, {1, 2, 0}, {2, 2, 0}, {2, 2, 0});
    EXPECT_NEAR(stalled.Angle2d(1.0f), 45, 1e-4f);
    const BezierCurve point({1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0});
    EXPECT_FLOAT_EQ(point.Angle2d(0.5f), 0);
    ExpectNear(point.Point(0.3f), {1, 1, 0});
}

class BezierCurvePlaceTest : public testsupport::WorldTest {};

TEST_F(BezierCurvePlaceTest, PlacingPutsTheTransformOnTheCurveTurnedOnlyAboutDepth) {
    const BezierCurve arch({0, 0, 1}, {0, 3, 1}, {3, 3, 1}, {3, 0, 1});
    engine::Transform* card = engine::GameObject::Create("Card")->GetTransform();
    card->SetEulerAngles({10, 20, 30});
    arch.Place2d(*card, 0.5f);
    ExpectNear(card->Position(), {1.5f, 2.25f, 1});
    ExpectNear(card->EulerAngles(), {0, 0, 0});
    arch.Place2d(*card, 0.0f);
    EXPECT_NEAR(card->EulerAngles().z, 90, 1e-4f);
}

}  // namespace
