// The event system over real canvases: which element a tap reaches among overlapping images and groups.
#include <gtest/gtest.h>

#include <functional>

#include "EventRecorders.h"
#include "WorldTest.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using Strings = std::vector<std::string>;

// Handles into the built scene that a case uses to change one thing before the tap. The objects
// belong to the world, not to this struct.
struct Scene {
    GameObject* back;
    GameObject* front;
    engine::CanvasGroup* frontGroup;
    engine::Canvas* popupCanvas;
};

struct UiCase {
    const char* name;
    std::function<void(Scene&)> tweak;
    Strings expected;
};

class EventSystemUiTest : public testsupport::WorldTest, public ::testing::WithParamInterface<UiCase> {
protected:
    // An image at the bottom-left corner of its canvas, `size` pixels square.
    GameObject* Element(const std::string& name, engine::Transform* parent, Vector2 at, float size) {
        GameObject* object = RectTransform::CreateObject(name, parent);
        auto* rect = RectTransform::Of(object);
        // With both anchors and the pivot at the bottom-left corner, the anchored position is the
        // offset from the parent's corner and the size delta is the size itself. Front, at 50 with
        // size 100, covers 50 to 150.
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({size, size});
        rect->SetAnchoredPosition(at);
        // The image is what the raycast hits. An element without a graphic would let the tap
        // through.
        object->AddComponent<engine::Image>();
        return object;
    }
    engine::Canvas* MakeCanvas(const std::string& name, int order) {
        auto* canvas = RectTransform::CreateObject(name)->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(order);
        return canvas;
    }
    // On both axes back covers 0 to 200, front 50 to 150 and the popup 90 to 110, so all three
    // contain the tap at (100, 100) and the stacking alone decides.
    Scene Build() {
        auto* canvas = MakeCanvas("Canvas", 0);
        Scene scene{};
        scene.back = Element("back", canvas->GetTransform(), {0, 0}, 200);
        scene.back->AddComponent<testsupport::PressRecorder>(log, "back");
        // A later sibling on the same canvas is drawn over the earlier one, so front covers back.
        scene.front = Element("front", canvas->GetTransform(), {50, 50}, 100);
        scene.front->AddComponent<testsupport::PressRecorder>(log, "front");
        scene.frontGroup = scene.front->AddComponent<engine::CanvasGroup>();
        scene.popupCanvas = MakeCanvas("Popup", 5);
        auto* popup = Element("popup", scene.popupCanvas->GetTransform(), {90, 90}, 20);
        popup->AddComponent<testsupport::PressRecorder>(log, "popup");
        // Hidden at first, since its canvas has the higher sorting order and would take the tap in
        // every case.
        scene.popupCanvas->GetGameObject()->SetActive(false);
        return scene;
    }

    engine::EventSystem& events = world.Service<engine::EventSystem>();
    engine::Input& input = world.Service<engine::Input>();
    Strings log;
};

TEST_P(EventSystemUiTest, ATapInTheMiddleReaches) {
    Scene scene = Build();
    GetParam().tweak(scene);
    Step();  // canvases are placed once a frame
    Tap({100, 100});
    EXPECT_EQ(log, GetParam().expected);
}

// A group that is not interactable still stops the tap and its handlers still get the events. Only
// a group that doesn't block raycasts, or an image that is no raycast target, lets the tap through
// to back.
INSTANTIATE_TEST_SUITE_P(
    Canvases, EventSystemUiTest,
    ::testing::Values(UiCase{"FrontImage", [](Scene&) {}, {"front.down", "front.up", "front.click"}},
                      UiCase{"BackThroughANonBlockingGroup",
                             [](Scene& s) { s.frontGroup->SetBlocksRaycasts(false); },
                             {"back.down", "back.up", "back.click"}},
                      UiCase{"FrontThoughItsGroupIsNotInteractable",
                             [](Scene& s) { s.frontGroup->SetInteractable(false); },
                             {"front.down", "front.up", "front.click"}},
                      UiCase{"BackWhenFrontIsNoRaycastTarget",
                             [](Scene& s) { s.front->GetComponent<engine::Image>()->SetRaycastTarget(false); },
                             {"back.down", "back.up", "back.click"}},
                      UiCase{"PopupOnAHigherCanvas",
                             [](Scene& s) { s.popupCanvas->GetGameObject()->SetActive(true); },
                             {"popup.down", "popup.up", "popup.click"}}),
    [](const ::testing::TestParamInfo<UiCase>& info) { return std::string(info.param.name); });

// A plain TEST_F on the parameterized fixture has no parameter, so Build() and the other helpers
// must not call GetParam().
TEST_F(EventSystemUiTest, ATapOnAUiElementByNameHitsItsCentre) {
    Scene scene = Build();
    // Front now covers 140 to 240. Its centre is still inside back, so the first tap also depends
    // on front being on top, while back's centre is now free of front.
    RectTransform::Of(scene.front)->SetAnchoredPosition({140, 140});  // centre (190, 190); back's stays (100, 100)
    auto parsed = engine::InputScript::Parse("tap-object \"front\"\ntap \"back\"\n");
    ASSERT_TRUE(parsed.Ok());
    // Places the moved element before the script looks up its centre.
    Step();
    world.Service<engine::InputScriptPlayer>().Play(std::move(parsed.script));
    // Enough frames for the down and up of both taps.
    Step(6);
    EXPECT_EQ(log, (Strings{"front.down", "front.up", "front.click", "back.down", "back.up", "back.click"}));
}

}  // namespace
