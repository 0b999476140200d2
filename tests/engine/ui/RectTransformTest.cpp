/*
 * Checks how anchors, pivot, anchored position and size delta turn into world rects. Rects are
 * built under a canvas with MakeRect, changed through setters, then read back with WorldRect and
 * compared with hand-worked numbers in pixels, y pointing up. A rect is the anchor span of its
 * parent plus the size delta, placed by its pivot, so the results shift whenever the parent or the
 * screen changes size. The later tests look at the ways a layout is converted: offsets, presets,
 * rotation, screen points, copying and re-parenting.
 */
#include <gtest/gtest.h>

#include "UiTestHelpers.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::AnchorPreset;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using uitest::ExpectRectNear;

class RectTransformTest : public uitest::UiTest {};

// One element under a canvas of two sizes: its rect in world (screen) pixels, worked out by hand.
struct PlacementCase {
    // Names the created object and also labels the trace, so a failing row can be told apart.
    const char* name;
    // Anchors and pivot are fractions, of the parent and of the rect itself, with (0, 0) at the
    // bottom left. The last two are in pixels.
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    // Rects are x, y, width, height, with x and y at the bottom-left corner. The centred row shows
    // it: the centre is 400 + 10 = 410 and 300 - 20 = 280, less half the size gives (310, 230).
    Rect at800x600;
    Rect at1280x720;
};

// Where the anchors differ on an axis, the size delta is added to the span between them. In "left
// half" the span is 0.5 * 800 = 400, so the width is 400 + 50 = 450; its pivot x of 0 puts the
// whole extra 50 on the right. At 1280 wide it becomes 640 + 50 = 690.
const PlacementCase kPlacements[] = {
    // Centre anchor, 200x100, pivot centre, moved (10, -20): centre at screen centre + offset.
    {"centred",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {10, -20},
     {200, 100},
     {310, 230, 200, 100},
     {550, 290, 200, 100}},
    // Top-left corner, pivot top-left, inset 20 right and 30 down.
    {"top left", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 50}, {20, 520, 100, 50}, {20, 640, 100, 50}},
    // Bottom-right corner, pivot bottom-right, 5 in from both edges.
    {"bottom right", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {40, 40}, {755, 5, 40, 40}, {1235, 5, 40, 40}},
    // Full stretch with 10 padding all round (offsets -20 in size).
    {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {10, 10, 780, 580}, {10, 10, 1260, 700}},
    // Stretched along the top edge, 80 high, pivot on the top edge.
    {"top band", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {0, 520, 800, 80}, {0, 640, 1280, 80}},
    // Left half, full height, 50 wider than its anchors.
    {"left half", {0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0}, {50, 0}, {0, 0, 450, 600}, {0, 0, 690, 720}},
};

TEST_F(RectTransformTest, AnchoredAndStretchedRectsFollowTheCanvasSize) {
    SetScreen(800, 600);
    engine::Canvas* canvas = MakeCanvas();
    std::vector<RectTransform*> rects;
    for (const PlacementCase& c : kPlacements) {
        // Pushed in table order, so index i below means the same row in both arrays.
        rects.push_back(
            MakeRect(c.name, canvas->GetTransform(), c.anchorMin, c.anchorMax, c.pivot, c.anchored, c.sizeDelta));
    }
    for (std::size_t i = 0; i < rects.size(); ++i) {
        SCOPED_TRACE(kPlacements[i].name);
        ExpectRectNear(rects[i]->WorldRect(), kPlacements[i].at800x600);
    }
    SetScreen(1280, 720);
    // The canvas already exists when the screen changes, so a frame runs before the rects are read
    // again.
    Step();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        SCOPED_TRACE(kPlacements[i].name);
        ExpectRectNear(rects[i]->WorldRect(), kPlacements[i].at1280x720);
        EXPECT_NEAR(rects[i]->AnchoredPosition().x, kPlacements[i].anchored.x, 1e-3f)
            << "anchored position survives a resize";
        EXPECT_NEAR(rects[i]->AnchoredPosition().y, kPlacements[i].anchored.y, 1e-3f);
    }
}

TEST_F(RectTransformTest, NestedStretchFollowsTheParentsResize) {
    SetScreen(400, 300);
    engine::Canvas* canvas = MakeCanvas();
    // The panel is 400 - 100 = 300 by 300 - 100 = 200, centred, so its corner is at (50, 50). The
    // inner rect hangs on the panel's bottom edge, 20 narrower and 10 up: x = 50 + 10 = 60, y = 50
    // + 10 = 60, width = 300 - 20 = 280.
    RectTransform* panel =
        MakeRect("panel", canvas->GetTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -100});
    RectTransform* inner = MakeRect("inner", panel, {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-20, 30});
    ExpectRectNear(inner->WorldRect(), {60, 60, 280, 30});
    // The panel now fills the screen. No frame runs in between, so the child's rect has to be
    // right as soon as its parent changes.
    panel->SetSizeDelta({0, 0});
    ExpectRectNear(inner->WorldRect(), {10, 10, 380, 30});
}

TEST_F(RectTransformTest, OffsetsAreTheEdgesRelativeToTheAnchors) {
    SetScreen(800, 600);
    engine::Canvas* canvas = MakeCanvas();
    // The off-centre pivot matters: changing the size also changes the anchored position, and the
    // offsets must come out the same regardless.
    RectTransform* rect = MakeRect("r", canvas->GetTransform(), {0, 0}, {1, 1}, {0.25f, 0.75f}, {0, 0}, {0, 0});
    // The minimum is set first and read back after the maximum, which shows that moving one corner
    // leaves the other in place. The size delta is the difference of the two: -30 - 10 = -40 and
    // -40 - 20 = -60.
    rect->SetOffsetMin({10, 20});
    rect->SetOffsetMax({-30, -40});
    EXPECT_EQ(rect->OffsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rect->OffsetMax(), (Vector2{-30, -40}));
    EXPECT_EQ(rect->SizeDelta(), (Vector2{-40, -60}));
    ExpectRectNear(rect->WorldRect(), {10, 20, 760, 540});
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsSetsTheRealSize) {
    SetScreen(800, 600);
    engine::Canvas* canvas = MakeCanvas();
    // These anchors span 400 by 600. To reach a real size of 300 by 100 the size delta must be 300
    // - 400 = -100 and 100 - 600 = -500.
    RectTransform* rect = MakeRect("r", canvas->GetTransform(), {0.25f, 0}, {0.75f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 100);
    EXPECT_FLOAT_EQ(rect->Size().x, 300);
    EXPECT_FLOAT_EQ(rect->Size().y, 100);
    EXPECT_EQ(rect->SizeDelta(), (Vector2{-100, -500}));
}

TEST_F(RectTransformTest, PresetsSetAnchorsAndOptionallyPivotAndPosition) {
    SetScreen(800, 600);
    engine::Canvas* canvas = MakeCanvas();
    RectTransform* rect =
        MakeRect("r", canvas->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {33, 44}, {100, 60});
    // With both flags set the pivot moves to the top edge and the position is zeroed, which is why
    // the rect starts at (33, 44) rather than at zero.
    rect->SetAnchorPreset(AnchorPreset::HorStretchTop, true, true);
    EXPECT_EQ(rect->AnchorMin(), (Vector2{0, 1}));
    EXPECT_EQ(rect->AnchorMax(), (Vector2{1, 1}));
    EXPECT_EQ(rect->Pivot(), (Vector2{0.5f, 1}));
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{0, 0}));
    rect->SetAnchorPreset(AnchorPreset::VertStretchLeft);
    EXPECT_EQ(rect->AnchorMin(), (Vector2{0, 0}));
    EXPECT_EQ(rect->AnchorMax(), (Vector2{0, 1}));
    EXPECT_EQ(rect->Pivot(), (Vector2{0.5f, 1})) << "pivot untouched unless asked";
    // The rect still carries a top pivot and left-edge anchors here, so filling 800x600 means that
    // anchors and sizes are both reset.
    rect->StretchToParent();
    ExpectRectNear(rect->WorldRect(), {0, 0, 800, 600});
}

TEST_F(RectTransformTest, WorldCornersTurnWithTheObject) {
    SetScreen(800, 600);
    engine::Canvas* canvas = MakeCanvas();
    // The pivot is the bottom-left corner, so that corner stays at (400, 300) while the others
    // swing round it.
    RectTransform* rect = MakeRect("r", canvas->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50});
    rect->SetLocalEulerAngles({0, 0, 90});
    engine::Vector3 c[4];
    // Corners run bottom left, bottom right, top right as seen before the turn. The bottom right,
    // 100 along x, ends 100 up at (400, 400); the top right, (100, 50) from the pivot, ends at
    // (-50, 100) from it, which is (350, 400).
    rect->GetWorldCorners(c);
    // Turned a quarter counter-clockwise about the pivot at the screen centre.
    EXPECT_NEAR(c[0].x, 400, 1e-3f);
    EXPECT_NEAR(c[0].y, 300, 1e-3f);
    EXPECT_NEAR(c[1].x, 400, 1e-3f);
    EXPECT_NEAR(c[1].y, 400, 1e-3f);
    EXPECT_NEAR(c[2].x, 350, 1e-3f);
    EXPECT_NEAR(c[2].y, 400, 1e-3f);
}

TEST_F(RectTransformTest, ScreenPointsMapIntoTheRect) {
    SetScreen(800, 600);
    engine::Canvas* canvas = MakeCanvas();
    // A centre pivot at (100, 100) and a size of 50 make the rect cover 75 to 125 on both axes.
    // Local points are measured from the pivot, so (110, 95) gives (10, -5).
    RectTransform* rect = MakeRect("r", canvas->GetTransform(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {50, 50});
    EXPECT_EQ(RectTransform::ScreenPointToLocalPoint(*rect, {110, 95}, nullptr), (Vector2{10, -5}));
    EXPECT_TRUE(rect->ContainsScreenPoint({125, 75}, nullptr)) << "edges count";
    EXPECT_FALSE(rect->ContainsScreenPoint({126, 100}, nullptr));
}

TEST_F(RectTransformTest, CopiesKeepTheirLayoutUnderANewParent) {
    SetScreen(800, 600);
    engine::Canvas* canvas = MakeCanvas();
    // The holders are the left and right halves of the screen, equal in size. The same layout
    // therefore gives the same rect under either, moved by 400 in x.
    RectTransform* holderA = MakeRect("a", canvas->GetTransform(), {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0});
    RectTransform* holderB = MakeRect("b", canvas->GetTransform(), {0.5f, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0});
    RectTransform* item = MakeRect("item", holderA, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {60, 40});
    MakeRect("label", item, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-4, -4});

    // Passing false keeps the anchored values instead of the world position. The item's right edge
    // lands at 800 - 10 = 790 and its top at 600 - 10 = 590, so its corner is (730, 550). The
    // label inside is 4 smaller around the same centre, an inset of 2 on each side.
    engine::GameObject* copy = engine::Instantiate(item->GetGameObject(), holderB, false);
    RectTransform* copied = RectTransform::Of(copy);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->AnchoredPosition(), (Vector2{-10, -10}));
    EXPECT_EQ(copied->SizeDelta(), (Vector2{60, 40}));
    ExpectRectNear(copied->WorldRect(), {730, 550, 60, 40});
    ASSERT_EQ(copied->ChildCount(), 1);
    RectTransform* label = RectTransform::Of(copied->GetChild(0)->GetGameObject());
    ASSERT_NE(label, nullptr);
    ExpectRectNear(label->WorldRect(), {732, 552, 56, 36});

    // Re-parenting without keeping the world position keeps the anchored layout too.
    item->SetParent(holderB, false);
    ExpectRectNear(item->WorldRect(), {730, 550, 60, 40});
}

TEST_F(RectTransformTest, ReparentingKeepingWorldPositionKeepsTheChildrensPlaces) {
    SetScreen(800, 600);
    engine::Canvas* canvas = MakeCanvas();
    RectTransform* left = MakeRect("left", canvas->GetTransform(), {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    RectTransform* right = MakeRect("right", canvas->GetTransform(), {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    RectTransform* box = MakeRect("box", left, {0, 0}, {0, 0}, {0, 0}, {10, 10}, {30, 30});
    // Passing true does the opposite of the copy test: the world rect stays and the anchored
    // position is worked out anew. The new parent starts at x = 400, so 10 becomes 10 - 400 =
    // -390.
    box->SetParent(right, true);
    ExpectRectNear(box->WorldRect(), {10, 10, 30, 30});
    EXPECT_EQ(box->AnchoredPosition(), (Vector2{-390, 10}));
}

}  // namespace
