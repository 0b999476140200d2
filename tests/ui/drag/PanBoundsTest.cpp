// The pan bounds of a picture, and how the pan's limit and the zoom's clamp differ once the bounds cross.
#include <gtest/gtest.h>

#include "PictureFrameTest.h"
#include "ui/drag/PanBounds.h"

namespace {

using engine::Vector2;

class PanBoundsTest : public dragtest::PictureFrameTest {};

// The move is (25, -10) pixels, which turns the offsets into min (-75, -60) and max (125, 40).
// Upper is then 0.25 + 0.75 = 1 and -0.1 + 0.6 = 0.5, lower 0.25 - 1.25 = -1 and -0.1 - 0.4 =
// -0.5: position less offset, so the bounds don't shift as the picture pans.
TEST_F(PanBoundsTest, BoundsComeFromTheOffsetsAtAHundredPixelsAUnit) {
    picture->SetPosition({0.25f, -0.1f, 0});
    const PanBounds bounds = PanBounds::Of(*picture);
    ExpectNear(bounds.upper, {1.0f, 0.5f});
    ExpectNear(bounds.lower, {-1.0f, -0.5f});
}

TEST(PanBoundsLimits, LimitAndClampAgreeUntilTheBoundsCross) {
    struct Case {
        const char* name;
        Vector2 lower, upper, wanted, limited, clamped;
    };
    // Crossed means lower 1 lies above upper -1. Limit then ends on lower whatever is wanted,
    // while Clamp gives upper for 2 but lower for 0 and -2.
    const Case cases[] = {
        {"inside", {-1, -1}, {1, 1}, {0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, -0.5f}},
        {"past the upper", {-1, -1}, {1, 1}, {3, 2}, {1, 1}, {1, 1}},
        {"past the lower", {-1, -1}, {1, 1}, {-3, -2}, {-1, -1}, {-1, -1}},
        {"crossed, above both", {1, 1}, {-1, -1}, {2, 2}, {1, 1}, {-1, -1}},
        {"crossed, between", {1, 1}, {-1, -1}, {0, 0}, {1, 1}, {1, 1}},
        {"crossed, below both", {1, 1}, {-1, -1}, {-2, -2}, {1, 1}, {1, 1}},
    };
    for (const Case& c : cases) {
        const PanBounds bounds{c.lower, c.upper};
        EXPECT_EQ(bounds.Limit(c.wanted), c.limited) << c.name;
        EXPECT_EQ(bounds.Clamp(c.wanted), c.clamped) << c.name;
    }
}

}  // namespace
