// Telling a tap from a drag on an object with a collider: the summed offset from the press point, the swap
// switched off past 100 squared pixels and back 0.1 s after the release, and the corner that is not counted.
#include <gtest/gtest.h>

#include "MainCamera.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "ui/drag/MouseDrag.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// The default 1280x720 screen and a size-5 camera at the origin (72 pixels a unit); a 4x4 unit collider
// over the centre, from (496, 216) to (784, 504) on the screen.
class MouseDragTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        testsupport::PlaceMainCamera();
        world.Service<engine::Physics2D>();

        auto* board = GameObject::Create("Board");
        board->AddComponent<engine::BoxCollider2D>()->SetSize({4, 4});
        detector = board->AddComponent<MouseDrag>();
    }

    engine::Input& input = world.Service<engine::Input>();
    MouseDrag* detector = nullptr;
};

TEST_F(MouseDragTest, HeldEightPixelsAwayTheSumGrowsEachFrameUntilItIsADrag) {
    Press({640, 360});
    EXPECT_EQ(detector->startPos, engine::Vector3(640, 360, 0));
    input.InjectMouseMove({648, 360});
    Step();
    EXPECT_FLOAT_EQ(detector->mouseDrag.SqrMagnitude(), 64);
    EXPECT_TRUE(detector->swapPossible);
    Step();
    EXPECT_FLOAT_EQ(detector->mouseDrag.SqrMagnitude(), 256);
    EXPECT_FALSE(detector->swapPossible);
    EXPECT_FALSE(detector->IsMouseDragged());
    Step(2);  // 32 pixels summed: 1024
    EXPECT_TRUE(detector->IsMouseDragged());

    Release({648, 360});
    EXPECT_EQ(detector->mouseDrag, engine::Vector3::Zero());
    EXPECT_EQ(detector->startPos, engine::Vector3::Zero());
    EXPECT_FALSE(detector->IsMouseDragged());
    EXPECT_FALSE(detector->swapPossible);  // back only after 0.1 s
    Step(4);
    EXPECT_FALSE(detector->swapPossible);
    Step(4);
    EXPECT_TRUE(detector->swapPossible);
}

TEST_F(MouseDragTest, ATapIsNoDragAndKeepsTheSwap) {
    Press({600, 300});
    Step(3);
    EXPECT_EQ(detector->mouseDrag, engine::Vector3::Zero());
    Release({600, 300});
    EXPECT_FALSE(detector->IsMouseDragged());
    EXPECT_TRUE(detector->swapPossible);
}

TEST_F(MouseDragTest, PressesLeftOfAndBelowTheSwapAreaCornerAreNotCounted) {
    auto* corner = GameObject::Create("SwapArea")->GetTransform();
    corner->SetPosition({0, 0, 0});  // (640, 360) on the screen
    detector->swapArea = corner;
    struct Case {
        const char* name;
        Vector2 press;
        bool counted;
    };
    const Case cases[] = {
        {"left and below", {600, 300}, false},
        {"left and above", {600, 400}, true},
        {"right and below", {700, 300}, true},
        {"on the corner", {640, 360}, true},
    };
    for (const Case& c : cases) {
        Press(c.press);
        input.InjectMouseMove({c.press.x + 20, c.press.y});
        Step();
        EXPECT_EQ(detector->startPos != engine::Vector3::Zero(), c.counted) << c.name;
        EXPECT_EQ(detector->mouseDrag.SqrMagnitude() > 0, c.counted) << c.name;
        Release({c.press.x + 20, c.press.y});
        Step(10);
    }
}

}  // namespace
