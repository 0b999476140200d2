/*
 * Checks which UI elements a pointer hits and in what order. Images are laid out at known places,
 * then HitsAt asks the registered raycasters and returns the names of the hit objects, topmost
 * first. Sorting, masks, canvas groups, raycast targets and sprite alpha each change that list. A
 * frame is stepped after building a scene, before the first query.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestHelpers.h"
#include "engine/events/RaycasterRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::Image;
using engine::RectTransform;

class UiRaycasterTest : public uitest::UiTest {
public:
    void SetUp() override { SetScreen(400, 300); }

    // The area is measured from the parent's bottom-left corner, because anchors and pivot are all
    // zero.
    Image* AddImage(const std::string& name, engine::Transform* parent, engine::Rect area) {
        RectTransform* rect = MakeRect(name, parent, {0, 0}, {0, 0}, {0, 0}, area.Min(), area.Size());
        return rect->GetGameObject()->AddComponent<Image>();
    }
    std::vector<std::string> HitsAt(float x, float y) {
        const auto& raycasters = world.Service<engine::RaycasterRegistry>().All();
        std::vector<engine::RaycastResult> results;
        auto data = Pointer(x, y);
        // The raycasters append to one list, so hits keep the order within each raycaster and
        // nothing is sorted here.
        for (const engine::Raycaster* raycaster : raycasters) raycaster->Raycast(data, results);
        std::vector<std::string> names;
        for (const auto& r : results) names.push_back(r.gameObject ? r.gameObject->Name() : "?");
        return names;
    }
    using Names = std::vector<std::string>;
};

// Two canvases share one raycaster; one for each canvas would report hits twice.
TEST_F(UiRaycasterTest, RegistersOnceForAllCanvasesAsTheUiRaycaster) {
    MakeCanvas("a");
    MakeCanvas("b");
    const auto& all = world.Service<engine::RaycasterRegistry>().All();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all.front()->GetPriority(), engine::Raycaster::Priority::Ui);
}

TEST_F(UiRaycasterTest, TopmostFirstHonouringGroupsTargetsAndAlphaThreshold) {
    engine::Canvas* canvas = MakeCanvas();
    AddImage("back", canvas->GetTransform(), {0, 0, 400, 300});
    // On screen the panel covers 50 to 250, the label 70 to 120 and the half-clear image 100 to
    // 200 on both axes.
    engine::Transform* panel = AddImage("panel", canvas->GetTransform(), {50, 50, 200, 200})->GetTransform();
    AddImage("child", panel, {10, 10, 100, 100});               // panel-local: screen (60..160)
    Image* label = AddImage("label", panel, {20, 20, 50, 50});  // drawn after child, so above it
    label->SetRaycastTarget(false);

    // A sprite whose left half is clear: the threshold lets clicks through there.
    auto texture = engine::Texture::Create(10, 10, "half");
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            texture->SetPixel32(x, y, x < 5 ? engine::Color32(0, 0, 0, 0) : engine::Color32(255, 255, 255, 255));
    texture->Apply();
    Image* half = AddImage("half", canvas->GetTransform(), {100, 100, 100, 100});
    half->SetSprite(engine::Sprite::Create(texture));
    // Columns 0 to 4 have alpha 0, below the threshold. At x = 175 the point is 75% across, column
    // 7, and hits; at x = 120 it is 20% across, column 2, and falls through.
    half->SetAlphaHitTestMinimumThreshold(0.1f);
    Step();

    EXPECT_EQ(HitsAt(90, 90), (Names{"child", "panel", "back"})) << "the label is no target";
    EXPECT_EQ(HitsAt(175, 150), (Names{"half", "panel", "back"})) << "opaque half";
    EXPECT_EQ(HitsAt(120, 150), (Names{"child", "panel", "back"})) << "clear half lets it through";
    EXPECT_EQ(HitsAt(300, 280), (Names{"back"}));

    // The group sits on the panel, so the panel and its child drop out together while the image
    // behind them stays.
    auto* group = panel->GetGameObject()->AddComponent<engine::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(HitsAt(90, 90), (Names{"back"})) << "a group that does not block takes its subtree out";
    group->SetBlocksRaycasts(true);
    group->SetAlpha(0.0f);
    EXPECT_EQ(HitsAt(90, 90), (Names{"child", "panel", "back"})) << "invisible but still blocking";
}

TEST_F(UiRaycasterTest, OverlaysBySortingOrderAboveCameraCanvasesAndMasksClipHits) {
    world.Service<engine::Screen>().SetResolution(400, 300);
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<engine::Camera>();

    engine::Canvas* onCamera = MakeCanvas("camera canvas");
    onCamera->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    onCamera->SetWorldCamera(camera);
    onCamera->SetPlaneDistance(10);
    // The higher order is created first, so the expected order cannot come from creation order.
    engine::Canvas* high = MakeCanvas("high", 5);
    engine::Canvas* low = MakeCanvas("low", 1);
    AddImage("on camera", onCamera->GetTransform(), {0, 0, 400, 300});
    AddImage("high image", high->GetTransform(), {0, 0, 200, 300});
    // The mask covers 0 to 100 and its child 50 to 250, so the child can be hit only where they
    // overlap, from 50 to 100.
    Image* masked = AddImage("mask", low->GetTransform(), {0, 0, 100, 100});
    masked->GetGameObject()->AddComponent<engine::Mask>();
    AddImage("inside mask", masked->GetTransform(), {50, 50, 200, 200});
    // A nested canvas with its own sorting goes above the high canvas.
    engine::GameObject* nestedObject = RectTransform::CreateObject("nested", low->GetTransform());
    // Filling its parent makes the nested canvas's local coordinates equal screen pixels, so the
    // image below lies at x 300 to 400.
    RectOf(nestedObject->GetTransform())->StretchToParent();
    auto* nested = nestedObject->AddComponent<engine::Canvas>();
    // Without the override the nested canvas would sort with its parent at 1 instead of at 9.
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(9);
    AddImage("nested image", nestedObject->GetTransform(), {300, 0, 100, 100});
    Step();

    EXPECT_EQ(HitsAt(75, 75), (Names{"high image", "inside mask", "mask", "on camera"}));
    // The point lies within the child's own rect, so the mask alone keeps it out.
    EXPECT_EQ(HitsAt(150, 150), (Names{"high image", "on camera"})) << "outside the mask its child is not hit";
    EXPECT_EQ(HitsAt(350, 50), (Names{"nested image", "on camera"}));
    EXPECT_EQ(HitsAt(350, 250), (Names{"on camera"}));

    std::vector<engine::RaycastResult> results;
    auto data = Pointer(350, 250);
    // Asks the raycaster itself, because HitsAt returns just names and the distance and world
    // position are wanted. At this point only the camera canvas is hit.
    world.Service<engine::UiSystem>().Raycaster().Raycast(data, results);
    ASSERT_EQ(results.size(), 1u);
    // The distance is the plane distance set above, and the world position is the screen point
    // projected to that depth.
    EXPECT_FLOAT_EQ(results[0].distance, 10);
    EXPECT_NEAR(results[0].worldPosition.x, camera->ScreenToWorldPoint({350, 250, 10}).x, 1e-4f);
}

}  // namespace
