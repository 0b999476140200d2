/*
 * Plays input scripts through a whole world and checks what reaches the game objects. Play parses
 * a text and hands it to the player; each Step then advances the world by one frame of a sixtieth
 * of a second, during which due commands become pointer and key input. The event system turns
 * pointer input into drags and clicks on boxes with colliders, and small components record or act
 * on them. Expected values therefore depend on frame counts and on the camera's scale.
 */
#include "engine/input/InputScriptPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "MainCamera.h"
#include "WorldTest.h"
#include "engine/core/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/events/IDragHandler.h"
#include "engine/events/IPointerClickHandler.h"
#include "engine/input/Input.h"
#include "engine/input/ObjectScreenLocator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Follows the pointer in world units through the camera that saw the press.
class Draggable : public engine::Component, public engine::IDragHandler {
public:
    void OnDrag(engine::PointerEventData& data) override {
        engine::Camera* camera = data.pressEventCamera.Get();
        // Without a camera from the press, there is no way to turn the screen position into a
        // world position.
        if (!camera) return;
        const Vector3 at = camera->ScreenToWorldPoint({data.position.x, data.position.y, 0});
        GetTransform()->SetPosition({at.x, at.y, 0});
    }
};

class ClickCounter : public engine::Component, public engine::IPointerClickHandler {
public:
    int clicks = 0;
    double lastClickTime = -1;
    void OnPointerClick(engine::PointerEventData&) override {
        ++clicks;
        // Unscaled time, so it can be compared with script times even when the time scale is 0.
        lastClickTime = GetWorld().GetClock().UnscaledTime();
    }
};

// 1280x720 screen, size-5 camera at the origin: 72 pixels a unit, the centre (640, 360) at (0, 0).
class InputScriptPlayerTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        testsupport::PlaceMainCamera();
        world.Service<engine::EventSystem>();
        world.Service<engine::Physics2D>();
    }
    // The collider is what lets the pointer hit the object and the player find it by name; there
    // is no renderer.
    GameObject* Box(const std::string& name, Vector2 at) {
        auto* object = GameObject::Create(name);
        object->GetTransform()->SetPosition({at.x, at.y, 0});
        object->AddComponent<engine::BoxCollider2D>();
        return object;
    }
    void Play(const std::string& text) {
        auto parsed = engine::InputScript::Parse(text);
        // A failed assertion leaves only this helper; the calling test carries on without a new
        // script.
        ASSERT_TRUE(parsed.Ok()) << parsed.errors.front();
        player.Play(std::move(parsed.script));
    }

    // Initialised before SetUp runs; the world belongs to the base class and so already exists.
    engine::InputScriptPlayer& player = world.Service<engine::InputScriptPlayer>();
};

TEST_F(InputScriptPlayerTest, AScriptedDragMovesTheObject) {
    auto* piece = Box("Piece", {0, 0});
    piece->AddComponent<Draggable>();
    // (928 - 640) / 72 = 4 and (72 - 360) / 72 = -4.
    Play("at 0.5 drag \"Piece\" -> 928 72 over 0.5\n");  // to world (4, -4)
    Step(30);
    EXPECT_EQ(piece->GetTransform()->Position(), (Vector3{0, 0, 0}));
    // Now 50 frames, about 0.83 s: two thirds of the way through a drag that runs from 0.5 to 1.0
    // s. The bounds are wide, so they do not depend on the exact frame of the press.
    Step(20);
    const Vector3 halfway = piece->GetTransform()->Position();
    EXPECT_GT(halfway.x, 0.5f);
    EXPECT_LT(halfway.x, 3.5f);
    Step(30);
    EXPECT_NEAR(piece->GetTransform()->Position().x, 4.0f, 1e-3f);
    EXPECT_NEAR(piece->GetTransform()->Position().y, -4.0f, 1e-3f);
    EXPECT_FALSE(player.Playing());
    EXPECT_FALSE(world.Service<engine::Input>().GetMouseButton(0));
}

TEST_F(InputScriptPlayerTest, ADragWithAHoldKeepsTheFingerStillOnItsEndBeforeTheRelease) {
    // The release is due at 0.5 + 0.5 = 1.0 s. The checks fall at 0.6 s, after the movement, at
    // 0.95 s, just before the release, and at 1.15 s, after it.
    Play("drag 100 100 -> 300 100 over 0.5 hold 0.5\n");
    auto& input = world.Service<engine::Input>();
    Seconds(0.6);
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_EQ(input.MousePosition(), (Vector2{300, 100}));
    Seconds(0.35);
    EXPECT_TRUE(input.GetMouseButton(0)) << "still held";
    Seconds(0.2);
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_FALSE(player.Playing());
}

TEST_F(InputScriptPlayerTest, TapsRunAtTheirTimesAndUntimedOnesFollowWithTheirWait) {
    auto* button = Box("Button", {2, 0});
    auto* counter = button->AddComponent<ClickCounter>();
    // The second tap has no time of its own, so it is due at 1 + 0.5 = 1.5 s. Its point is the
    // button's centre: 640 + 2 * 72 = 784.
    Play("at 1 tap-object \"Button\"\nwait 0.5\ntap 784 360\n");
    Step(59);
    EXPECT_EQ(counter->clicks, 0);
    Step(2);
    EXPECT_EQ(counter->clicks, 1);
    // Frame 61, one frame after the tap's time: the click comes with the release, not with the
    // press.
    EXPECT_NEAR(counter->lastClickTime, 1.0 + 1.0 / 60, 1e-9);
    Step(40);
    EXPECT_EQ(counter->clicks, 2);
    EXPECT_GE(counter->lastClickTime, 1.5);
}

TEST_F(InputScriptPlayerTest, ScriptTimeIsUnscaledSoAPausedGameStillGetsTaps) {
    auto* counter = Box("Button", {0, 0})->AddComponent<ClickCounter>();
    // Scaled time now stands still, so a player that followed it would never reach 0.2 s. The 20
    // frames below cover 0.33 s of unscaled time.
    world.GetClock().SetTimeScale(0);
    Play("at 0.2 tap \"Button\"\n");
    Step(20);
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(InputScriptPlayerTest, AMissingObjectIsLoggedAndSkipped) {
    testsupport::LogCapture logs;
    auto* counter = Box("Button", {0, 0})->AddComponent<ClickCounter>();
    // The failing command is logged with its line number and must not hold up the one after it.
    Play("tap \"Nowhere\"\ntap \"Button\"\n");
    Step(5);
    EXPECT_TRUE(logs.Contains("line 1: no object \"Nowhere\""));
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(InputScriptPlayerTest, AddedLocatorsComeBeforeTheBuiltInOnes) {
    auto* panel = GameObject::Create("Panel");  // no renderer or collider: only a locator knows where it is
    auto* counter = Box("Button", {2, 0})->AddComponent<ClickCounter>();
    world.Service<engine::ObjectScreenLocator>().AddLocator(
        [panel](const GameObject& object) -> std::optional<engine::Rect> {
            if (&object != panel) return std::nullopt;
            // Its centre is (784, 360), exactly that of the button. The panel cannot be hit
            // itself, so a click on the button proves that the tap used this rectangle.
            return engine::Rect{764, 340, 40, 40};  // over the button
        });
    Play("tap \"Panel\"\n");
    Step(3);
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(InputScriptPlayerTest, KeysArePressedAndReleased) {
    auto& input = world.Service<engine::Input>();
    Play("key escape\nkey-down left\n");
    Step();
    EXPECT_TRUE(input.GetKeyDown("escape"));
    // The release of escape takes up the second frame, and the untimed key-down begins in that
    // same frame.
    Step();
    EXPECT_TRUE(input.GetKeyUp("escape"));
    EXPECT_TRUE(input.GetKeyDown("left"));
    Step(10);
    // A key-down without a key-up leaves the key held after the script has ended.
    EXPECT_TRUE(input.GetKey("left"));
}

}  // namespace

namespace {

TEST_F(InputScriptPlayerTest, ScreenshotLinesGoToTheHandlerAtTheirTimeOrNowhere) {
    std::vector<std::string> shots;
    Play("at 0.5 screenshot overlay\nscreenshot \"after it\"\n");
    // 20 frames are 0.33 s, before the first line is due. The handler is set only after Play, so
    // the player must look it up when a line runs.
    Step(20);
    player.onScreenshot = [&shots](const std::string& label) { shots.push_back(label); };
    EXPECT_TRUE(shots.empty());
    Step(20);
    EXPECT_EQ(shots, (std::vector<std::string>{"overlay", "after it"}));

    // Detaches the callback, which holds a reference to the local vector.
    player.onScreenshot = nullptr;
    Play("screenshot ignored\n");
    Step(5);  // without a handler the line does nothing
    EXPECT_EQ(shots.size(), 2u);
    EXPECT_FALSE(engine::InputScript::Parse("screenshot\n").Ok()) << "a label is needed";
}

}  // namespace
