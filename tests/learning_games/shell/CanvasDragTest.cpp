// Dragging a UI element to its target: the tap rule, the snap within range and the return home, as the
// child's finger makes them through the real input path on a camera canvas of 100 pixels a world unit.
#include "learning_games/shell/CanvasDrag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Vector2;

// The element sits at the world origin (the screen's centre); the target 3 units to the right.
class CanvasDragTest : public testsupport::WorldTest {
protected:
    CanvasDragTest() {
        auto* cameraObject = engine::GameObject::Create("UI Camera");
        cameraObject->GetTransform()->SetPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(3.6f);
        world.Service<engine::EventSystem>();
        auto* canvasObject = engine::RectTransform::CreateObject("Canvas");
        auto* canvas = canvasObject->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        canvas->SetPlaneDistance(10);

        auto* target = engine::RectTransform::CreateObject("Mouth", canvasObject->GetTransform());
        engine::RectTransform::Of(target)->SetAnchoredPosition({300, 0});
        auto* food = engine::RectTransform::CreateObject("Food", canvasObject->GetTransform());
        engine::RectTransform::Of(food)->SetSizeDelta({100, 100});
        food->AddComponent<engine::Image>();
        drag = food->AddComponent<CanvasDrag>();
        drag->targetTransform = target->GetTransform();
        food->AddComponent<engine::Button>()->OnClick().Add([this] { events.push_back("click"); });
        drag->targetReached.Add([this] { events.push_back("targetReached"); });
        drag->onPointerUp.Add([this] { events.push_back("onPointerUp"); });
        drag->OnMouseUpCalled.Add([this] { events.push_back("mouseUp"); });
        drag->OnCanvasClicked.Add([this] { events.push_back("canvasClicked"); });
        drag->OnMovingWithMouse.Add([this] { events.push_back("moving"); });
        engine::Canvas::ForceUpdateCanvases();
        Step();
    }
    static Vector2 Screen(Vector2 world) { return {640 + world.x * 100, 360 + world.y * 100}; }
    Vector2 At() const { return drag->GetTransform()->Position().XY(); }

    // Picks the element up at its centre, moves to `to`, holds `seconds` in all and lets go; the events
    // of the release frame only.
    std::vector<std::string> PressMoveRelease(Vector2 to, double seconds) {
        Press(Screen({0, 0}));
        MoveTo(Screen(to));
        Seconds(seconds - 2.0 / kFramesPerSecond);
        events.clear();
        Release(Screen(to));
        // The frame's own follow step (moving, then canvasClicked) may run before the release.
        std::vector<std::string> release;
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (events[i] == "moving") {
                if (i + 1 < events.size() && events[i + 1] == "canvasClicked") ++i;
                continue;
            }
            release.push_back(events[i]);
        }
        return release;
    }

    CanvasDrag* drag = nullptr;
    std::vector<std::string> events;
};

struct ReleaseCase {
    const char* name;
    Vector2 releaseAt;  // world units
    double heldSeconds;
    Vector2 endsAt;
    bool draggable;
    std::vector<std::string> releaseEvents;
};

void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }

class CanvasDragReleaseTest : public CanvasDragTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(CanvasDragReleaseTest, EndsWhereTheRuleSays) {
    const ReleaseCase& c = GetParam();
    EXPECT_EQ(PressMoveRelease(c.releaseAt, c.heldSeconds), c.releaseEvents);
    EXPECT_NEAR(At().x, c.endsAt.x, 1e-3f);
    EXPECT_NEAR(At().y, c.endsAt.y, 1e-3f);
    EXPECT_EQ(drag->isDraggable, c.draggable);
    EXPECT_FALSE(drag->isGrabbed);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Releases, CanvasDragReleaseTest, ::testing::Values(
    // A tap: home, draggable, and only the button answers it.
    ReleaseCase{"ShortPressInPlace", {0, 0}, 0.1, {0, 0}, true, {"mouseUp", "canvasClicked", "click"}},
    // A quick flick onto the target is a tap too: it neither snaps nor tells of a drop.
    ReleaseCase{"ShortPressOnTheTarget", {3, 0}, 0.1, {0, 0}, true, {"mouseUp", "canvasClicked", "click"}},
    ReleaseCase{"LongDragInRange", {3.5f, 0.5f}, 0.3, {3, 0}, false,
                {"canvasClicked", "targetReached", "mouseUp", "canvasClicked"}},
    // Exactly `range` away is out of range; the element is home at once and the owner hears of it once.
    ReleaseCase{"LongDragAtTheEdgeOfRange", {4, 0}, 0.3, {0, 0}, true, {"mouseUp", "canvasClicked", "onPointerUp"}},
    ReleaseCase{"LongPressInPlace", {0, 0}, 0.3, {0, 0}, true, {"mouseUp", "canvasClicked", "onPointerUp"}},
    ReleaseCase{"LongDragFarAway", {-4, 2}, 1.0, {0, 0}, true, {"mouseUp", "canvasClicked", "onPointerUp"}}));
// clang-format on

TEST_F(CanvasDragTest, TheElementFollowsTheFingerWhileHeld) {
    Press(Screen({0, 0}));
    MoveTo(Screen({1.5f, -1}));
    Step();
    EXPECT_TRUE(drag->isGrabbed);
    EXPECT_NEAR(At().x, 1.5f, 1e-3f);
    EXPECT_NEAR(At().y, -1.0f, 1e-3f);
    EXPECT_NE(std::find(events.begin(), events.end(), "moving"), events.end());
    Release(Screen({1.5f, -1}));
}

TEST_F(CanvasDragTest, APlacedElementStaysPutUntilItsOwnerResetsIt) {
    PressMoveRelease({3, 0}, 0.3);
    ASSERT_FALSE(drag->isDraggable);
    // Taps and drags on the placed element move nothing.
    Tap(Screen({3, 0}));
    PressMoveRelease({3, 0}, 0.3);
    EXPECT_NEAR(At().x, 3.0f, 1e-3f);
    EXPECT_FALSE(drag->isDraggable);

    drag->ResetDragging();
    drag->MoveBackToOldPos(0);
    EXPECT_NEAR(At().x, 0.0f, 1e-3f);
    EXPECT_TRUE(drag->isDraggable);
}

TEST_F(CanvasDragTest, ATimedReturnIsNotDraggableUntilItEnds) {
    Press(Screen({0, 0}));
    MoveTo(Screen({-2, 0}));
    Seconds(0.3);
    drag->isGrabbed = false;  // as an owner that takes over the release does
    drag->isDraggable = false;
    bool done = false;
    drag->MoveBackToOldPos(1.0, [&] {
        done = true;
        drag->isDraggable = true;
    });
    Release(Screen({-2, 0}));
    Seconds(0.5);
    EXPECT_FALSE(done);
    EXPECT_LT(At().x, 0.0f);
    EXPECT_GT(At().x, -2.0f);
    Seconds(0.6);
    EXPECT_TRUE(done);
    EXPECT_NEAR(At().x, 0.0f, 1e-3f);
}

}  // namespace
