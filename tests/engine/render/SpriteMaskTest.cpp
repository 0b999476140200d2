#include "engine/render/SpriteMask.h"

#include <gtest/gtest.h>

#include "RenderTestHelpers.h"
#include "WorldTest.h"

namespace engine {
namespace {

using rendertest::kBlack;
using rendertest::kBlue;
using rendertest::kGreen;
using rendertest::kRed;

constexpr Color32 kWhite{255, 255, 255, 255};

class SpriteMaskTest : public testsupport::WorldTest {
protected:
    void SetUp() override { rendertest::AddMainCamera(world); }
    Color32 Capture(Vector2 point) { return rendertest::CaptureAt(world, point); }

    // 2x2 units, opaque only on the left half: what the mask lets through.
    static SpritePtr LeftHalfShape() {
        auto texture = Texture::Create(200, 200, "left half");
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 100; ++x) texture->SetPixel32(x, y, kWhite);
        }
        texture->Apply();
        return Sprite::Create(texture);
    }
};

TEST_F(SpriteMaskTest, ChildrenAreClippedToTheMaskShape) {
    auto* holder = GameObject::Create("holder");
    holder->AddComponent<SpriteMask>()->SetSprite(LeftHalfShape());
    rendertest::AddSprite("clipped", rendertest::SolidSprite(kRed, 4.0f), {0, 0, 0}, holder->GetTransform());
    rendertest::AddSprite("free", rendertest::SolidSprite(kBlue), {4, 0, 0});

    EXPECT_EQ(Capture({-0.5f, 0}), kRed);    // inside the shape
    EXPECT_EQ(Capture({0.5f, 0}), kBlack);   // the child, but outside the shape
    EXPECT_EQ(Capture({-1.5f, 0}), kBlack);  // the child, beyond the shape's box
    EXPECT_EQ(Capture({4, 0}), kBlue);       // not under the mask

    // Without the mask the child shows whole.
    holder->GetComponent<SpriteMask>()->SetEnabled(false);
    EXPECT_EQ(Capture({0.5f, 0}), kRed);
    EXPECT_EQ(Capture({-1.5f, 0}), kRed);
}

// A mask on an object with a sprite shows that sprite (clipped to itself) and clips the children with it,
// and the group lands in the camera's order as the mask's sprite would.
TEST_F(SpriteMaskTest, TheMaskGraphicShowsAndTheGroupSortsAsOne) {
    auto* frame = rendertest::AddSprite("frame", LeftHalfShape(), {0, 0, 0});
    frame->SetColor(Color(0, 1, 0, 1));
    frame->GetGameObject()->AddComponent<SpriteMask>();
    auto* piece =
        rendertest::AddSprite("piece", rendertest::SolidSprite(kRed), {-0.5f, 0.5f, 0}, frame->GetTransform());
    piece->SetSortingOrder(1);
    auto* cover = rendertest::AddSprite("cover", rendertest::SolidSprite(kBlue, 0.5f), {-0.5f, -0.5f, 0});

    EXPECT_EQ(Capture({-0.5f, 0.5f}), kRed);     // the child above the mask graphic
    EXPECT_EQ(Capture({-0.8f, -0.8f}), kGreen);  // the mask graphic
    EXPECT_EQ(Capture({0.5f, 0.5f}), kBlack);    // clear part of the mask graphic
    EXPECT_EQ(Capture({-0.5f, -0.5f}), kBlue);   // later in the hierarchy, same order as the mask

    frame->SetSortingOrder(5);  // the whole group comes forward
    EXPECT_EQ(Capture({-0.5f, -0.5f}), kGreen);
    cover->SetSortingOrder(6);
    EXPECT_EQ(Capture({-0.5f, -0.5f}), kBlue);
}

TEST_F(SpriteMaskTest, NestedMasksClipToBoth) {
    auto* outer = GameObject::Create("outer");
    outer->AddComponent<SpriteMask>()->SetSprite(LeftHalfShape());  // x in [-1, 0]
    auto* inner = GameObject::Create("inner", outer->GetTransform());
    inner->GetTransform()->SetLocalPosition({0, 0, 0});
    inner->GetTransform()->SetLocalEulerAngles({0, 0, 90});  // opaque half now y in [-1, 0]
    inner->AddComponent<SpriteMask>()->SetSprite(LeftHalfShape());
    rendertest::AddSprite("content", rendertest::SolidSprite(kRed, 4.0f), {0, 0, 0}, inner->GetTransform());

    EXPECT_EQ(Capture({-0.5f, -0.5f}), kRed);
    EXPECT_EQ(Capture({-0.5f, 0.5f}), kBlack);
    EXPECT_EQ(Capture({0.5f, -0.5f}), kBlack);
    EXPECT_EQ(Capture({0.5f, 0.5f}), kBlack);
}

TEST_F(SpriteMaskTest, SoftEdgesKeepTheContentColour) {
    auto shape = rendertest::SolidTexture(Color32(255, 255, 255, 128), 100, 100);
    auto* holder = GameObject::Create("holder");
    holder->AddComponent<SpriteMask>()->SetSprite(Sprite::Create(shape));
    rendertest::AddSprite("content", rendertest::SolidSprite(Color32(200, 100, 50, 255)), {0, 0, 0},
                          holder->GetTransform());
    const Color32 c = Capture({0, 0});  // half the content over black
    EXPECT_NEAR(c.r, 100, 4);
    EXPECT_NEAR(c.g, 50, 4);
    EXPECT_NEAR(c.b, 25, 4);
}

}  // namespace
}  // namespace engine
