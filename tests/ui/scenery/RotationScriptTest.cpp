/*
 * Compares three components that turn an object about z, each paced differently: by fixed steps,
 * by scaled game time and by rendered frames. All three run in the same world for the same 60
 * frames, so their angles can be compared directly. Pausing then separates the one that counts
 * frames from the two that depend on game time.
 */
#include "ui/scenery/RotationScript.h"

#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "ui/scenery/RotateAnim.h"
#include "ui/scenery/UIRotation.h"

namespace {

class RotationScriptTest : public testsupport::WorldTest {
public:
    static float Z(engine::Component* c) { return c->GetTransform()->LocalEulerAngles().z; }
};

// Over one second at full speed, then one second with the game paused.
TEST_F(RotationScriptTest, EachTurnerFollowsItsOwnClock) {
    auto* fixed = engine::GameObject::Create("Fixed")->AddComponent<RotationScript>();
    fixed->rotate = true;
    fixed->speed = 2;
    auto* scaled = engine::GameObject::Create("Scaled")->AddComponent<RotateAnim>();
    scaled->speed = 90;
    auto* parent = engine::GameObject::Create("Switch");
    auto* perFrame = engine::GameObject::Create("PerFrame", parent->GetTransform())->AddComponent<UIRotation>();
    perFrame->Direction = {0, 0, 1};
    perFrame->Speed = 0.5f;
    Step(60);
    EXPECT_NEAR(Z(fixed), 100.0f, 4.0f);    // 2 degrees in each of 50 fixed steps
    EXPECT_NEAR(Z(scaled), 90.0f, 2.0f);    // 90 degrees a second of game time
    EXPECT_NEAR(Z(perFrame), 30.0f, 0.6f);  // half a degree each frame
    // At scale 0 no game time passes, so neither fixed steps nor scaled time advance, while frames
    // go on.
    world.GetClock().SetTimeScale(0);
    const float fixedHeld = Z(fixed), scaledHeld = Z(scaled), perFrameBefore = Z(perFrame);
    Step(60);
    EXPECT_FLOAT_EQ(Z(fixed), fixedHeld);
    EXPECT_FLOAT_EQ(Z(scaled), scaledHeld);
    // Measured as a difference because the turner already stands near 30 degrees; 60 more frames
    // of half a degree add another 30.
    EXPECT_NEAR(Z(perFrame) - perFrameBefore, 30.0f, 1e-3f);
}

TEST_F(RotationScriptTest, ItTurnsOnlyWhileRotateIsSet) {
    auto* script = engine::GameObject::Create("Wheel")->AddComponent<RotationScript>();
    // `rotate` is left at its default, which must be off.
    Step(30);
    EXPECT_FLOAT_EQ(Z(script), 0.0f);
}

}  // namespace
