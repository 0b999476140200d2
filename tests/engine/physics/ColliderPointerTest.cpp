// Pointer events and mouse-style messages on objects with 2D colliders, through the main camera.
#include <gtest/gtest.h>

#include "../events/EventRecorders.h"
#include "../events/FakeRaycaster.h"
#include "MainCamera.h"
#include "WorldTest.h"
#include "engine/core/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/IMouseHandler.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using Strings = std::vector<std::string>;

// Writes each message as "label.event" into a list it holds by reference, so several recorders can
// share one list and their entries stand in the order of delivery.
class MouseLog : public engine::Component, public engine::IMouseHandler {
public:
    MouseLog(Strings& log, std::string label) : log_(log), label_(std::move(label)) {}
    // Drags are counted, not logged, because they repeat while the button is held and would bury
    // the order of the other messages.
    int drags = 0;
    void OnMouseDown() override { log_.push_back(label_ + ".down"); }
    void OnMouseDrag() override { ++drags; }
    void OnMouseUp() override { log_.push_back(label_ + ".up"); }
    void OnMouseUpAsButton() override { log_.push_back(label_ + ".button"); }
    void OnMouseEnter() override { log_.push_back(label_ + ".enter"); }
    void OnMouseExit() override { log_.push_back(label_ + ".exit"); }

private:
    Strings& log_;
    std::string label_;
};

// The default 1280x720 screen and a size-5 camera at the origin: 72 pixels a unit, (640, 360) at (0, 0).
class ColliderPointerTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        camera = testsupport::PlaceMainCamera();
        // The returned references are dropped; the two services are asked for here so that they
        // are in the world before any pointer input.
        world.Service<engine::EventSystem>();
        world.Service<engine::Physics2D>();
    }
    // The box keeps its default size, which the tests below take to be one unit square centred on
    // the object.
    GameObject* Sprite(const std::string& name, Vector2 at, int order = 0) {
        auto* object = GameObject::Create(name);
        object->GetTransform()->SetPosition({at.x, at.y, 0});
        object->AddComponent<engine::BoxCollider2D>();
        object->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(order);
        return object;
    }
    // Screen y grows upwards like world y, so neither axis is flipped: (0.4, 0.4) becomes (668.8,
    // 388.8).
    static Vector2 Screen(Vector2 worldPoint) { return {640 + worldPoint.x * 72, 360 + worldPoint.y * 72}; }

    engine::Camera* camera = nullptr;
    engine::Input& input = world.Service<engine::Input>();
    Strings log;
};

TEST_F(ColliderPointerTest, ColliderObjectsTakePointerEventsTopmostSpriteFirst) {
    auto* under = Sprite("under", {0, 0}, 0);
    under->AddComponent<testsupport::PressRecorder>(log, "under");
    auto* over = Sprite("over", {0.5f, 0}, 5);
    auto* press = over->AddComponent<testsupport::PressRecorder>(log, "over");

    // With boxes one unit wide, "under" spans x from -0.5 to 0.5 and "over" from 0 to 1, so the
    // first tap lands on "over" and the second on "under".
    Tap(Screen({0.7f, 0}));
    Tap(Screen({-0.3f, 0}));
    EXPECT_EQ(log, (Strings{"over.down", "over.up", "over.click", "under.down", "under.up", "under.click"}));
    EXPECT_EQ(press->last.pressEventCamera.Get(), camera);
    // The hit position is in world units, so the tapped pixel 690.4 has to come back as 0.7.
    EXPECT_NEAR(press->last.pointerPressRaycast.worldPosition.x, 0.7f, 1e-3f);
}

TEST_F(ColliderPointerTest, UiInFrontOfAColliderTakesThePress) {
    testsupport::FakeRaycaster ui(world);
    auto* button = GameObject::Create("button");
    // The rectangle is in screen pixels: 620 to 660 across and 340 to 380 up, centred on (640,
    // 360), where the sprite's centre is seen.
    ui.Add(button, {620, 340, 40, 40});
    button->AddComponent<testsupport::PressRecorder>(log, "button");
    auto* sprite = Sprite("sprite", {0, 0});
    sprite->AddComponent<testsupport::PressRecorder>(log, "sprite");

    Tap(Screen({0, 0}));
    // This is pixel (668.8, 388.8), past the button's edges at 660 and 380 but within the sprite,
    // which reaches 36 pixels from its centre.
    Tap(Screen({0.4f, 0.4f}));  // outside the button, still on the sprite
    EXPECT_EQ(log, (Strings{"button.down", "button.up", "button.click", "sprite.down", "sprite.up", "sprite.click"}));
}

TEST_F(ColliderPointerTest, MouseMessagesGoToThePressedCollider) {
    auto* target = Sprite("target", {0, 0});
    auto* mouse = target->AddComponent<MouseLog>(log, "target");

    Press(Screen({0, 0}));
    MoveTo(Screen({3, 0}));
    Step(2);
    Release(Screen({3, 0}));
    // Leaving the box sends exit while the button is still held, and up still goes to the object
    // that was pressed. There is no "button" entry because the release happened off the collider.
    EXPECT_EQ(log, (Strings{"target.enter", "target.down", "target.exit", "target.up"}));
    // Drags go on after the pointer has left: they follow the press, not what lies under the
    // pointer.
    EXPECT_EQ(mouse->drags, 3);

    log.clear();
    Tap(Screen({0.2f, 0.2f}));
    // Press and release on the same collider add the "button" message, and it comes after up.
    EXPECT_EQ(log, (Strings{"target.enter", "target.down", "target.up", "target.button"}));
}

TEST_F(ColliderPointerTest, WithoutAMainCameraNothingIsHit) {
    // The camera has to be gone before the tap, hence the immediate form. Both kinds of handler
    // are attached below, so the empty log covers pointer events and mouse messages alike.
    engine::Object::DestroyImmediate(camera->GetGameObject());
    auto* sprite = Sprite("sprite", {0, 0});
    sprite->AddComponent<testsupport::PressRecorder>(log, "sprite");
    sprite->AddComponent<MouseLog>(log, "mouse");
    Tap(Screen({0, 0}));
    EXPECT_TRUE(log.empty());
}

}  // namespace
