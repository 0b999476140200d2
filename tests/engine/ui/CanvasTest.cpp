/*
 * Draws small canvases on a 200x200 screen and reads single pixels back to check draw order, group
 * alpha, clipping, camera canvases and raw image UVs. Box builds the coloured rectangles and
 * PixelAt steps a frame before it samples, so a test can change a setting and read the effect on
 * the next line. Two further tests look at structure: the RectTransform a canvas brings to its
 * object, and the references inside a copied panel.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UiTestHelpers.h"
#include "engine/core/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Image;

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
// Also the expected colour of a pixel that nothing has drawn on.
constexpr Color32 kBlack{0, 0, 0, 255};

class CanvasTest : public uitest::UiTest {
public:
    void SetUp() override { SetScreen(200, 200); }
    // Anchors and pivot sit at the parent's bottom-left corner, so area is an offset from that
    // corner. On an unscaled canvas its units are pixels, and a nested box adds its parent's
    // offset.
    Image* Box(engine::Transform* parent, engine::Rect area, Color color) {
        auto* image = MakeRect("box", parent, {0, 0}, {0, 0}, {0, 0}, area.Min(), area.Size())
                          ->GetGameObject()
                          ->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }
    // Each call advances the world by one frame, so layout and drawing catch up with earlier
    // changes. A failed capture gives a transparent colour, which differs from kBlack in alpha and
    // cannot pass for an undrawn pixel.
    Color32 PixelAt(int x, int y) {
        Step();
        auto shot = world.Service<engine::Renderer>().CaptureScreen();
        return shot ? shot->GetPixel32(x, y) : Color32(0, 0, 0, 0);
    }
};

TEST_F(CanvasTest, OverlaysDrawBySortingOrderThenHierarchy) {
    // The canvas with the higher order is created first, so creation order alone would give the
    // opposite result.
    engine::Canvas* top = MakeCanvas("top", 2);
    engine::Canvas* below = MakeCanvas("below", 1);
    Box(top->GetTransform(), {0, 0, 100, 100}, Color::Red());
    Box(below->GetTransform(), {50, 50, 100, 100}, Color::Blue());
    // The boxes overlap from 50 to 100 on both axes: (75, 75) lies in both, (125, 125) in the blue
    // one alone.
    EXPECT_EQ(PixelAt(75, 75), kRed);
    EXPECT_EQ(PixelAt(125, 125), kBlue);
    // Going from 1 to 3 passes the other canvas's 2, which flips the overlap.
    below->SetSortingOrder(3);
    EXPECT_EQ(PixelAt(75, 75), kBlue);
    // Inside a canvas later siblings draw over earlier ones.
    Box(below->GetTransform(), {60, 60, 10, 10}, Color::Green());
    EXPECT_EQ(PixelAt(65, 65), kGreen);
}

TEST_F(CanvasTest, CanvasGroupsMultiplyAlphaDownTheTree) {
    engine::Canvas* canvas = MakeCanvas();
    Image* outer = Box(canvas->GetTransform(), {0, 0, 200, 200}, Color::Blue());
    Image* inner = Box(outer->GetTransform(), {50, 50, 100, 100}, Color::Red());
    auto* group = outer->GetGameObject()->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.5f);
    auto* innerGroup = inner->GetGameObject()->AddComponent<engine::CanvasGroup>();
    innerGroup->SetAlpha(0.5f);
    // Blue at half over black, red at a quarter over that.
    const Color32 outside = PixelAt(10, 10);
    EXPECT_NEAR(outside.b, 128, 2);
    const Color32 inside = PixelAt(100, 100);
    // The inner alpha is 0.5 * 0.5 = 0.25, so red is 255 * 0.25, about 64. The blue beneath keeps
    // three quarters of its 128, which is 96.
    EXPECT_NEAR(inside.r, 64, 2);
    EXPECT_NEAR(inside.b, 96, 3);
    // Cut off from the outer 0.5, the inner box has just its own alpha of 1 and covers the blue
    // completely.
    innerGroup->SetIgnoreParentGroups(true);
    innerGroup->SetAlpha(1.0f);
    EXPECT_EQ(PixelAt(100, 100), kRed);
    // Zero acts as more than a factor here. The inner group still ignores its parents, yet its box
    // must vanish too.
    group->SetAlpha(0.0f);
    EXPECT_EQ(PixelAt(10, 10), kBlack);
    EXPECT_EQ(PixelAt(100, 100), kBlack) << "nothing below an invisible group draws";
}

TEST_F(CanvasTest, MasksClipChildrenToTheGraphicAndRectMasksToTheRect) {
    engine::Canvas* canvas = MakeCanvas();
    Image* mask = Box(canvas->GetTransform(), {50, 50, 50, 50}, Color::Blue());
    mask->GetGameObject()->AddComponent<engine::Mask>();
    Box(mask->GetTransform(), {25, 25, 100, 100}, Color::Red());  // reaches past the mask
    // The child starts at 50 + 25 = 75 and would reach 175, but the mask ends at 100. So 90 is
    // visible and 120 is cut off.
    EXPECT_EQ(PixelAt(90, 90), kRed);
    EXPECT_EQ(PixelAt(120, 120), kBlack) << "clipped";
    mask->GetGameObject()->GetComponent<engine::Mask>()->SetShowMaskGraphic(false);
    // (60, 60) is inside the mask but short of the child's start at 75, so the mask graphic alone
    // could colour it.
    EXPECT_EQ(PixelAt(60, 60), kBlack) << "the hidden mask graphic still shapes the clip";
    EXPECT_EQ(PixelAt(90, 90), kRed);

    engine::RectTransform* viewport =
        MakeRect("viewport", canvas->GetTransform(), {0, 0}, {0, 0}, {0, 0}, {120, 0}, {40, 40});
    // The viewport has no graphic: its rect, 120 to 160 across and 0 to 40 up, does the clipping.
    // The green child would reach x = 200, so (170, 10) tests the cut.
    viewport->GetGameObject()->AddComponent<engine::RectMask2D>();
    Box(viewport, {0, 0, 80, 80}, Color::Green());
    EXPECT_EQ(PixelAt(130, 10), kGreen);
    EXPECT_EQ(PixelAt(170, 10), kBlack);
}

TEST_F(CanvasTest, CameraCanvasCoversItsCameraView) {
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->GetTransform()->SetPosition({3, 1, -10});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(Color::Black());
    engine::Canvas* canvas = MakeCanvas();
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(5);
    Box(canvas->GetTransform(), {0, 0, 100, 200}, Color::Red());
    // The box is still given in pixels although the canvas now lies in the world: 100 of 200 units
    // wide is the left half of the view.
    EXPECT_EQ(PixelAt(50, 100), kRed);
    EXPECT_EQ(PixelAt(150, 100), kBlack);
    // The canvas sits on the camera's axis, plane distance in front, and spans its view.
    const engine::Vector3 centre = canvas->GetTransform()->Position();
    EXPECT_FLOAT_EQ(centre.x, 3);
    EXPECT_FLOAT_EQ(centre.y, 1);
    // Camera z of -10 plus the plane distance of 5.
    EXPECT_FLOAT_EQ(centre.z, -5);
    engine::Vector3 corners[4];
    RectOf(canvas)->GetWorldCorners(corners);
    // Corners 0 and 2 are the bottom and top of the rect. The camera's size is not set here, so
    // the expected 10 world units rest on the Camera defaults.
    EXPECT_NEAR(corners[2].y - corners[0].y, 10.0f, 1e-4f);
    EXPECT_TRUE(canvas->EventCamera() == camera);
}

TEST_F(CanvasTest, RawImageShowsThePartItsUvRectPicks) {
    engine::Canvas* canvas = MakeCanvas();
    auto texture = engine::Texture::Create(2, 1, "two");
    texture->SetPixel32(0, 0, kRed);
    texture->SetPixel32(1, 0, kBlue);
    texture->Apply();
    // Anchors from 0 to 1 with no extra size stretch the image over the whole canvas, so each of
    // the two texels covers 100 pixels in width.
    auto* raw = MakeRect("raw", canvas->GetTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {})
                    ->GetGameObject()
                    ->AddComponent<engine::RawImage>();
    raw->SetTexture(texture);
    EXPECT_EQ(PixelAt(50, 100), kRed);
    EXPECT_EQ(PixelAt(150, 100), kBlue);
    // Starts at the middle of the texture and takes half its width, which is the blue texel alone,
    // now spread over the full screen.
    raw->SetUvRect({0.5f, 0, 0.5f, 1});
    EXPECT_EQ(PixelAt(50, 100), kBlue);
}

TEST_F(CanvasTest, ACanvasGivesItsObjectARectTransformCoveringTheScreen) {
    engine::GameObject* object = engine::GameObject::Create("plain");
    auto* canvas = object->AddComponent<engine::Canvas>();
    engine::RectTransform* rect = RectOf(canvas);
    ASSERT_NE(rect, nullptr);
    // The RectTransform has to be the object's own transform, not a second one beside it.
    EXPECT_EQ(object->GetTransform(), rect);
    uitest::ExpectRectNear(rect->WorldRect(), {0, 0, 200, 200});
}

TEST_F(CanvasTest, ACopiedPanelIsAWholeUiTreeWithItsReferencesRemapped) {
    engine::Canvas* canvas = MakeCanvas();
    engine::RectTransform* view = MakeRect("view", canvas->GetTransform(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100});
    // Content 300 wide in a view 100 wide leaves 200 to scroll, the distance checked on the copy
    // below.
    engine::RectTransform* content = MakeRect("content", view, {0, 1}, {0, 1}, {0, 1}, {}, {300, 100});
    view->GetGameObject()->AddComponent<Image>();  // white backdrop
    auto* scroll = view->GetGameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetContent(content);
    Box(content, {0, 0, 50, 50}, Color::Red());
    EXPECT_EQ(PixelAt(25, 25), kRed);

    // The copy goes under the same canvas as a later sibling, so it draws over the original at the
    // same place.
    engine::GameObject* copy = engine::Instantiate(view->GetGameObject(), canvas->GetTransform(), false);
    auto* copiedScroll = copy->GetComponent<engine::ScrollRect>();
    ASSERT_NE(copiedScroll, nullptr);
    ASSERT_NE(copiedScroll->Content(), nullptr);
    EXPECT_NE(copiedScroll->Content(), content) << "points at the copy's own content";
    // Being different from the original content is not enough: the reference must lead to the
    // child inside the copied view.
    EXPECT_EQ(copiedScroll->Content()->Parent(), copy->GetTransform());
    copiedScroll->SetHorizontalNormalizedPosition(1.0f);
    // Fully scrolled is -(300 - 100) = -200. The copied red box then spans -200 to -150, outside
    // the view, and the copy's white backdrop shows at (25, 25).
    EXPECT_FLOAT_EQ(copiedScroll->Content()->AnchoredPosition().x, -200);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 0) << "the original stays put";
    EXPECT_EQ(PixelAt(25, 25), Color32(255, 255, 255, 255))
        << "the later copy covers the original, its box scrolled away";
}

}  // namespace
