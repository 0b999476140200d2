/*
 * Pins the edge rules of rectangles, bounds and byte colours, where an off-by-one or a rounding
 * slip would show.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"

namespace engine {
namespace {

TEST(RectTest, ContainsIsHalfOpen) {
    const Rect r(0, 0, 10, 5);
    EXPECT_TRUE(r.Contains({0, 0}));
    EXPECT_TRUE(r.Contains({9.99f, 4.99f}));
    // The far edges belong to the neighbour, so rectangles that merely touch at x = 10 do not
    // overlap.
    EXPECT_FALSE(r.Contains({10, 2}));
    EXPECT_FALSE(r.Contains({2, 5}));
    EXPECT_TRUE(r.Overlaps(Rect(9, 4, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));
}

TEST(RectTest, IntegerUnionAndIntersection) {
    const RectInt a{0, 0, 10, 10};
    const RectInt b{5, 8, 10, 10};
    EXPECT_EQ(RectInt::Union(a, b), (RectInt{0, 0, 15, 18}));
    // Both far corners are clipped to 10, which leaves a size of 10 - 5 = 5 by 10 - 8 = 2.
    EXPECT_EQ(RectInt::Intersect(a, b), (RectInt{5, 8, 5, 2}));
    EXPECT_TRUE(RectInt::Intersect(a, RectInt{10, 0, 3, 3}).Empty());
    EXPECT_EQ(RectInt::Union(RectInt{}, b), b);  // an empty one counts as absent
}

TEST(BoundsTest, EncapsulateGrowsBothWays) {
    // Built from centre and size: centre 1 and size 2 span 0 to 2 before the point stretches them.
    Bounds b({1, 1, 0}, {2, 2, 0});
    b.Encapsulate(Vector3{5, -3, 1});
    EXPECT_EQ(b.Min(), Vector3(0, -3, 0));
    EXPECT_EQ(b.Max(), Vector3(5, 2, 1));
    EXPECT_TRUE(b.Contains({4, 0, 0.5f}));
}

TEST(ColorTest, BytesRoundAndClamp) {
    // 0.5 * 255 = 127.5 rounds up to 128.
    EXPECT_EQ(Color32::From(Color(1, 0.5f, 0, 1)), Color32(255, 128, 0, 255));
    EXPECT_EQ(Color32::From(Color(2, -1, 0.2f, 0)), Color32(255, 0, 51, 0));
    EXPECT_EQ(Color32::From(Color32(10, 20, 30, 40).ToColor()), Color32(10, 20, 30, 40));
}

}  // namespace
}  // namespace engine
