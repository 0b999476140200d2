/*
 * Draws sprites and reads single pixels back to check that flips, rotation, pivot, scale and
 * parent skew place the picture correctly, and that tint, alpha and copying show in the result.
 * Tests on the fixture start from a world with a main camera, add sprites and call Capture with a
 * world point. It draws the world as it stands, so a change made between two captures shows in the
 * second. Bounds and sprite creation are compared as values.
 */
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include "RenderTestHelpers.h"
#include "WorldTest.h"
#include "engine/core/Instantiate.h"

namespace engine {
namespace {

using rendertest::kBlack;
using rendertest::kBlue;
using rendertest::kGreen;
using rendertest::kRed;

class SpriteRendererTest : public testsupport::WorldTest {
protected:
    void SetUp() override { rendertest::AddMainCamera(world); }
    Color32 Capture(Vector2 point) { return rendertest::CaptureAt(world, point); }

    // 2x2 units: red left half, blue right half, green top strip of the right half.
    static SpritePtr Quadrants(Vector2 pivot = {0.5f, 0.5f}) {
        // At the default 100 pixels per unit, 200 pixels span 2 units. With the centred pivot,
        // column 100 falls on x = 0 and row 150 on y = 0.5.
        auto texture = Texture::Create(200, 200, "quadrants");
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) texture->SetPixel32(x, y, x < 100 ? kRed : (y >= 150 ? kGreen : kBlue));
        }
        // Apply records the written pixels as a new texture version, from which a render surface
        // knows what to upload.
        texture->Apply();
        return Sprite::Create(texture, pivot);
    }
};

// One row of the table: the flips and the turn in degrees to set, then the world point to read.
// The text in what is printed only when the row fails.
struct PlacementCase {
    const char* what;
    bool flipX;
    bool flipY;
    float rotation;
    Vector2 probe;
    Color32 expected;
};

TEST_F(SpriteRendererTest, FlipsAndRotationsMoveThePicture) {
    // The flip acts on the picture before the turn, and a quarter turn takes (x, y) to (-y, x). In
    // the last row the flip puts red on the right, and the turn carries (0.5, 0) to (0, 0.5).
    const PlacementCase cases[] = {
        {"plain left", false, false, 0, {-0.5f, 0}, kRed},
        {"plain right", false, false, 0, {0.5f, -0.5f}, kBlue},
        {"plain top right", false, false, 0, {0.5f, 0.8f}, kGreen},
        {"flip x left", true, false, 0, {-0.5f, -0.5f}, kBlue},
        {"flip x top left", true, false, 0, {-0.5f, 0.8f}, kGreen},
        {"flip y bottom right", false, true, 0, {0.5f, -0.8f}, kGreen},
        {"flip both", true, true, 0, {-0.5f, -0.8f}, kGreen},
        {"quarter turn ccw: right half goes up", false, false, 90, {-0.3f, 0.5f}, kBlue},
        {"quarter turn ccw: left half goes down", false, false, 90, {0, -0.5f}, kRed},
        {"quarter turn ccw: green strip on the left", false, false, 90, {-0.8f, 0.5f}, kGreen},
        {"half turn", false, false, 180, {-0.5f, 0.5f}, kBlue},
        {"flip and quarter turn", true, false, 90, {0, 0.5f}, kRed},
    };
    auto* sprite = rendertest::AddSprite("q", Quadrants(), {0, 0, 0});
    // One sprite serves all rows, so each pass sets both flips and the rotation and nothing is
    // left from the row before.
    for (const auto& c : cases) {
        sprite->SetFlipX(c.flipX);
        sprite->SetFlipY(c.flipY);
        sprite->GetTransform()->SetLocalEulerAngles({0, 0, c.rotation});
        EXPECT_EQ(Capture(c.probe), c.expected) << c.what;
    }
}

TEST_F(SpriteRendererTest, PivotScaleAndSkewPlaceThePicture) {
    auto* sprite = rendertest::AddSprite("q", Quadrants({0, 0}), {1, 1, 0});
    EXPECT_EQ(Capture({1.5f, 1.5f}), kRed);  // the sprite hangs up and right of its pivot
    EXPECT_EQ(Capture({0.5f, 0.5f}), kBlack);
    sprite->GetTransform()->SetLocalScale({2, 1, 1});
    // Scaling works from the pivot, so the picture now spans x from 1 to 5. Here x = 3.5 is column
    // 125 and y = 1.2 is row 20, below the green strip.
    EXPECT_EQ(Capture({3.5f, 1.2f}), kBlue);
    EXPECT_EQ(Capture({5.2f, 1.2f}), kBlack);

    // A rotated child of a non-uniformly scaled parent is skewed, and still drawn.
    auto* parent = GameObject::Create("parent");
    parent->GetTransform()->SetLocalScale({3, 1, 1});
    auto* child = rendertest::AddSprite("child", rendertest::SolidSprite(kGreen), {0, -3, 0}, parent->GetTransform());
    // The child turns first and the parent's stretch acts on the result, so only the sideways
    // reach triples: the height above the centre stays under 0.8.
    child->GetTransform()->SetLocalEulerAngles({0, 0, 45});
    EXPECT_EQ(Capture({0, -3}), kGreen);
    EXPECT_EQ(Capture({1.2f, -3}), kGreen);  // stretched sideways past a plain diamond's reach
    EXPECT_EQ(Capture({0, -2.2f}), kBlack);
}

TEST_F(SpriteRendererTest, ColourTintsAndFades) {
    auto* sprite = rendertest::AddSprite("white", rendertest::SolidSprite(Color32(255, 255, 255, 255)), {0, 0, 0});
    sprite->SetColor(Color(1, 0.5f, 0, 1));
    const Color32 tinted = Capture({0, 0});
    EXPECT_EQ(tinted.r, 255);
    EXPECT_NEAR(tinted.g, 128, 2);
    EXPECT_EQ(tinted.b, 0);
    sprite->SetAlpha(0.25f);
    // A quarter of the tint over black: 255 * 0.25 is about 64, and 128 * 0.25 is 32.
    const Color32 faded = Capture({0, 0});
    EXPECT_NEAR(faded.r, 64, 3);
    EXPECT_NEAR(faded.g, 32, 3);
}

TEST_F(SpriteRendererTest, WorldBoundsFollowSpritePivotAndPlacement) {
    auto* sprite = rendertest::AddSprite("q", Quadrants({0, 0}), {1, 2, 0});
    sprite->GetTransform()->SetLocalScale({0.5f, 2, 1});
    // The 2 by 2 picture scales to 1 by 4 and grows up and right from its corner pivot at (1, 2).
    const Bounds b = sprite->WorldBounds();
    EXPECT_NEAR(b.Min().x, 1, 1e-5);
    EXPECT_NEAR(b.Max().x, 2, 1e-5);
    EXPECT_NEAR(b.Min().y, 2, 1e-5);
    EXPECT_NEAR(b.Max().y, 6, 1e-5);
    // With no sprite the bounds shrink to a point at the object's position, not at the world
    // origin.
    sprite->SetSprite(nullptr);
    EXPECT_EQ(sprite->WorldBounds().Size(), Vector3::Zero());
    EXPECT_EQ(sprite->WorldBounds().center, Vector3(1, 2, 0));
}

TEST_F(SpriteRendererTest, CopiesDrawWithTheOriginalsLook) {
    auto* original = rendertest::AddSprite("original", rendertest::SolidSprite(kRed), {-3, 0, 0});
    original->SetColor(Color(0, 0, 1, 1) * Color(1, 1, 1, 1));
    original->SetSortingOrder(4);
    GameObject* copy = Instantiate(original->GetGameObject());
    copy->GetTransform()->SetPosition({3, 0, 0});
    auto* copied = copy->GetComponent<SpriteRenderer>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->SortingOrder(), 4);
    EXPECT_EQ(copied->GetSprite(), original->GetSprite());
    // Black is also the background, so the next capture, with the tint back to white, is the one
    // that shows the copy being drawn.
    EXPECT_EQ(Capture({3, 0}), Color32(0, 0, 0, 255));  // red tinted blue leaves black
    copied->SetColor(Color::White());
    EXPECT_EQ(Capture({3, 0}), kRed);
    EXPECT_EQ(Capture({-3, 0}), Color32(0, 0, 0, 255));
    // Both renderers hold the same sprite, which must outlive the original's object.
    Object::DestroyImmediate(original->GetGameObject());
    EXPECT_EQ(Capture({3, 0}), kRed);
}

TEST(SpriteTest, RegionsPivotsAndNames) {
    auto texture = Texture::Create(64, 32, "atlas");
    const auto whole = Sprite::Create(texture);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->Name(), "atlas");
    EXPECT_EQ(whole->WorldSize(), Vector2(0.64f, 0.32f));
    // The region is in pixels, and 32 of them at 32 pixels per unit make one unit.
    const auto part = Sprite::Create(texture, Rect(32, 0, 32, 32), {0, 0}, 32, "right");
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->Name(), "right");
    EXPECT_EQ(part->LocalBounds().Min(), Vector3(0, 0, 0));
    EXPECT_EQ(part->LocalBounds().Max(), Vector3(1, 1, 0));

    rendertest::LogCapture log;
    // Columns 40 to 72 run past the width of 64. This refusal and the one for a null texture log
    // one line each.
    EXPECT_EQ(Sprite::Create(texture, Rect(40, 0, 32, 32)), nullptr);
    EXPECT_EQ(Sprite::Create(nullptr), nullptr);
    EXPECT_EQ(log.lines.size(), 2u);
}

}  // namespace
}  // namespace engine
