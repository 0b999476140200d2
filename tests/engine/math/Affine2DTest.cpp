/*
 * Checks a planar transform that turns x and y about the z axis and carries depth along by scale
 * and shift only. Points with known images go through it, with tolerances because float
 * trigonometry is inexact, and a last table covers wrapping of angles.
 */
#include "engine/math/Affine2D.h"

#include <gtest/gtest.h>

#include "engine/math/MathUtil.h"

namespace engine {
namespace {

TEST(Affine2DTest, RotationIsCounterClockwiseAndComposesRightToLeft) {
    const Affine2D turn = Affine2D::TRS({}, 90, Vector3::One());
    const Vector2 p = turn.Point(Vector2{1, 0});
    EXPECT_NEAR(p.x, 0, 1e-6);
    EXPECT_NEAR(p.y, 1, 1e-6);
    // The turn takes (1, 0) to (0, 1) and the move shifts that to (5, 1); depth 1 is scaled by 2
    // and shifted by 1, giving 3.
    const Affine2D move = Affine2D::TRS({5, 0, 1}, 0, {1, 1, 2});
    const Vector3 q = (move * turn).Point(Vector3{1, 0, 1});  // turn first, then move
    EXPECT_NEAR(q.x, 5, 1e-6);
    EXPECT_NEAR(q.y, 1, 1e-6);
    EXPECT_NEAR(q.z, 3, 1e-6);
}

TEST(Affine2DTest, InverseUndoesAndDegenerateStaysFinite) {
    const Affine2D m = Affine2D::TRS({3, -4, 2}, 33, {2, -0.5f, 4});
    const Vector3 p{1.5f, -2.25f, 7};
    const Vector3 back = m.Inverse().Point(m.Point(p));
    EXPECT_NEAR(back.x, p.x, 1e-4);
    EXPECT_NEAR(back.y, p.y, 1e-4);
    EXPECT_NEAR(back.z, p.z, 1e-4);

    // A zero x scale squeezes the plane onto a line, so no true inverse exists and only finite
    // numbers are asked for.
    const Affine2D flat = Affine2D::TRS({1, 1, 0}, 0, {0, 1, 1});
    const Vector3 q = flat.Inverse().Point(Vector3{3, 3, 0});
    EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
}

TEST(Affine2DTest, DecomposesRotationAndScale) {
    const Affine2D m = Affine2D::TRS({}, 120, {3, 2, 1});
    EXPECT_NEAR(m.RotationDegrees(), 120, 1e-4);
    EXPECT_NEAR(m.LossyScale().x, 3, 1e-5);
    EXPECT_NEAR(m.LossyScale().y, 2, 1e-5);
    EXPECT_NEAR(Affine2D::TRS({}, 0, {2, -1, 1}).LossyScale().y, -1, 1e-5);  // a mirror shows
}

TEST(MathUtilTest, WrapsDegrees) {
    // The range excludes -180 and includes 180, so 190 becomes 190 - 360 = -170.
    const std::pair<float, float> cases[] = {{0, 0}, {180, 180}, {-180, 180}, {190, -170}, {720, 0}, {-450, -90}};
    for (const auto& [in, out] : cases) EXPECT_NEAR(MathUtil::WrapDegrees(in), out, 1e-4) << in;
}

}  // namespace
}  // namespace engine
