/*
 * Checks that a helper component hands its own angles, duration and delay to the rotation tween
 * beside it. Activation copies the values and the tween then runs by itself; later angles go to
 * the tween through SetRotation().
 */
#include "ui/scenery/TweenRotateExtend.h"

#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "ui/scenery/TweenRotation.h"

namespace {

class TweenRotateExtendTest : public testsupport::WorldTest {};

TEST_F(TweenRotateExtendTest, TheSceneValuesSetUpTheRotationTweenOnTheSameObject) {
    auto* object = engine::GameObject::Create("Sun");
    // Both components and the values must be there before activation, when the transfer takes
    // place; the checks that follow it run before any frame.
    object->SetActive(false);
    auto* tween = object->AddComponent<TweenRotation>();
    auto* extend = object->AddComponent<TweenRotateExtend>();
    extend->from = {0, 0, 0};
    extend->to = {0, 0, 90};
    extend->duration = 0.5f;
    extend->startDelay = 0.5f;
    object->SetActive(true);
    EXPECT_EQ(extend->tweenRotate.Get(), tween);
    EXPECT_DOUBLE_EQ(tween->duration, 0.5);
    EXPECT_DOUBLE_EQ(tween->delay, 0.5);
    // 25 frames are about 0.42 s, still within the delay. The next 40 bring it to about 1.08 s,
    // past delay and duration together.
    Step(25);
    EXPECT_FLOAT_EQ(object->GetTransform()->LocalEulerAngles().z, 0.0f);
    Step(40);
    EXPECT_FLOAT_EQ(object->GetTransform()->LocalEulerAngles().z, 90.0f);
    extend->SetRotation({0, 0, 10}, {0, 0, 20});
    EXPECT_EQ(tween->from, (engine::Vector3{0, 0, 10}));
    EXPECT_EQ(tween->to, (engine::Vector3{0, 0, 20}));
    // SetRotation() writes to the tween alone and leaves the helper's own values as they were.
    EXPECT_EQ(extend->from, (engine::Vector3{0, 0, 0}));
}

}  // namespace
