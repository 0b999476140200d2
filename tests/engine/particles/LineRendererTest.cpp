/*
 * Draws lines in a test world and reads pixels back at world points to check width, colour,
 * corners, caps, sorting and the space the points live in. A test makes a line through the
 * fixture, changes its fields and captures the screen again before probing the effect of the
 * change. Probe points sit clearly inside or outside the expected outline, so the colour found
 * there answers a yes or no question.
 */
#include "engine/particles/LineRenderer.h"

#include <gtest/gtest.h>

#include "ScreenProbe.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

using particletest::kBlack;
using particletest::kGreen;
using particletest::kRed;

class LineRendererTest : public testsupport::WorldTest {
protected:
    // The line starts with one width and one colour along its whole length; tests that want a
    // taper or a gradient change the fields of the returned component.
    LineRenderer* Line(std::vector<Vector3> points, float width, Color color = Color::Red()) {
        auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
        line->SetPositions(std::move(points));
        line->SetWidth(width);
        line->SetColor(color);
        return line;
    }
};

TEST_F(LineRendererTest, ALineIsDrawnAlongItsPointsAtItsWidth) {
    particletest::ScreenProbe screen(world);
    Line({{-3, 0, 0}, {3, 0, 0}}, 0.5f);
    screen.Capture();
    EXPECT_EQ(screen.At({0, 0}), kRed);
    // A width of 0.5 reaches 0.25 to each side, so y = 0.2 is inside and y = 0.4 is not.
    EXPECT_EQ(screen.At({-2.8f, 0.2f}), kRed);
    EXPECT_EQ(screen.At({0, 0.4f}), kBlack) << "outside half the width";
    EXPECT_EQ(screen.At({3.3f, 0}), kBlack) << "square ends stop at the last point";
}

TEST_F(LineRendererTest, ColourAndWidthRunFromStartToEnd) {
    particletest::ScreenProbe screen(world);
    LineRenderer* line = Line({{-3, 0, 0}, {3, 0, 0}}, 0.2f);
    line->startColor = Color::Red();
    line->endColor = Color::Blue();
    line->startWidth = 0.2f;
    line->endWidth = 2.0f;
    screen.Capture();
    const Color32 left = screen.At({-2.9f, 0});
    const Color32 right = screen.At({2.9f, 0});
    EXPECT_GT(left.r, 240);
    EXPECT_LT(left.b, 15);
    EXPECT_GT(right.b, 240);
    EXPECT_LT(right.r, 15);
    // The half width is about 0.12 at the left probe and 0.98 at the right one, so 0.5 misses on
    // the left and 0.8 hits on the right.
    EXPECT_EQ(screen.At({-2.9f, 0.5f}), kBlack) << "thin at the start";
    EXPECT_NE(screen.At({2.9f, 0.8f}), kBlack) << "wide at the end";

    // A gradient replaces the two colours.
    line->colorGradient = ColorGradient{{0.0f, Color::Green()}, {1.0f, Color::Green()}};
    EXPECT_EQ(screen.CaptureAt({2.5f, 0}), kGreen);
}

TEST_F(LineRendererTest, CornersAndCapsFillAsAsked) {
    struct Case {
        int corners;
        int caps;
        Vector2 probe;
        bool drawn;
    };
    // The line turns at the origin with a half width of 0.5, so its outer side faces lower right.
    // The bevel there runs from (0, -0.5) to (0.5, 0): the probe at (0.15, -0.15) is inside it,
    // and (0.3, -0.3) is beyond it. That second point is 0.42 from the corner, so a rounding of
    // radius 0.5 covers it. The cap probes lie 0.3 past an end, within the same radius.
    const Case cases[] = {
        {0, 0, {0.15f, -0.15f}, true},                               // the bevel closes the outside of the corner
        {0, 0, {0.3f, -0.3f}, false},  {5, 0, {0.3f, -0.3f}, true},  // a rounded corner reaches further
        {0, 0, {-2.3f, 0.0f}, false},                                // square ends
        {0, 5, {-2.3f, 0.0f}, true},                                 // round caps
        {0, 5, {0.3f, 2.3f}, true},
    };
    particletest::ScreenProbe screen(world);
    LineRenderer* line = Line({{-2, 0, 0}, {0, 0, 0}, {0, 2, 0}}, 1.0f);
    for (const Case& c : cases) {
        line->numCornerVertices = c.corners;
        line->numCapVertices = c.caps;
        EXPECT_EQ(screen.CaptureAt(c.probe) != kBlack, c.drawn)
            << c.corners << "/" << c.caps << " at " << c.probe.x << "," << c.probe.y;
    }
}

TEST_F(LineRendererTest, TranslucentLinesBlendAndSortAgainstSprites) {
    particletest::ScreenProbe screen(world, Color::White());
    LineRenderer* line = Line({{-3, 0, 0}, {3, 0, 0}}, 1.0f, Color(0, 0, 0, 0.5f));
    const Color32 grey = screen.CaptureAt({-2, 0});
    // Black at half alpha over white leaves half of 255, with a little room for rounding.
    EXPECT_NEAR(grey.r, 128, 3);

    SpriteRenderer* cover = particletest::ScreenProbe::Square(kGreen, {0, 0, 0});
    // Line and sprite overlap at the origin, so the pixel there tells which has the higher order:
    // first the sprite with 1, then the line with 2.
    cover->SetSortingOrder(1);
    line->SetColor(Color::Red());
    EXPECT_EQ(screen.CaptureAt({0, 0}), kGreen);
    line->sortingOrder = 2;
    EXPECT_EQ(screen.CaptureAt({0, 0}), kRed);
}

TEST_F(LineRendererTest, LocalPointsMoveWithTheObjectWorldPointsDoNot) {
    particletest::ScreenProbe screen(world);
    LineRenderer* line = Line({{-1, 0, 0}, {1, 0, 0}}, 0.5f);
    line->GetTransform()->SetPosition({0, 2, 0});
    EXPECT_EQ(screen.CaptureAt({0, 0}), kRed);
    line->useWorldSpace = false;
    screen.Capture();
    EXPECT_EQ(screen.At({0, 0}), kBlack);
    EXPECT_EQ(screen.At({0, 2}), kRed);
    const Bounds box = line->WorldBounds();
    // The points run from x = -1 to 1 and now lie at y = 2; half the width, 0.25, is added on
    // every side.
    EXPECT_EQ(box.Min(), Vector3(-1.25f, 1.75f, 0));
    EXPECT_EQ(box.Max(), Vector3(1.25f, 2.25f, 0));
}

TEST_F(LineRendererTest, PositionsGrowShrinkAndIgnoreBadIndexes) {
    particletest::ScreenProbe screen(world);
    LineRenderer* line = Line({}, 0.5f);
    EXPECT_EQ(screen.CaptureAt({0, 0}), kBlack) << "no points draw nothing";
    line->SetPositionCount(1);
    line->SetPosition(0, {0, 0, 0});
    EXPECT_EQ(screen.CaptureAt({0, 0}), kBlack) << "nor does one";
    line->SetPositionCount(3);
    line->SetPosition(1, {2, 0, 0});
    line->SetPosition(2, {2, 0, 0});  // a repeated point adds no corner
    // Index 7 is past the end, so the write is dropped rather than growing the list, and reading
    // it back gives zero.
    line->SetPosition(7, {9, 9, 0});
    EXPECT_EQ(line->PositionCount(), 3);
    EXPECT_EQ(line->GetPosition(7), Vector3::Zero());
    EXPECT_EQ(screen.CaptureAt({1, 0}), kRed);
    line->SetPositionCount(1);
    EXPECT_EQ(screen.CaptureAt({1, 0}), kBlack);
    // A single point draws nothing but still has bounds, one line width across.
    EXPECT_EQ(line->WorldBounds().Size(), Vector3(0.5f, 0.5f, 0));
}

}  // namespace
}  // namespace engine
