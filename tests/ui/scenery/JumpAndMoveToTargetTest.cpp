/*
 * Sends a ball from the origin to a target 600 units away and samples its height on every frame.
 * The test checks both the arc, which must rise well above the straight line, and the resting
 * point.
 */
#include "ui/scenery/JumpAndMoveToTarget.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

class JumpAndMoveToTargetTest : public testsupport::WorldTest {};

TEST_F(JumpAndMoveToTargetTest, OneJumpAboveTheLineLandsOnTheTargetAfterItsDuration) {
    auto* target = engine::GameObject::Create("Basket");
    target->GetTransform()->SetPosition({600, 0, 0});
    auto* ball = engine::GameObject::Create("Ball");
    // Inactive until the target is assigned, so the jump finds it on activation.
    ball->SetActive(false);
    auto* jump = ball->AddComponent<JumpAndMoveToTarget>();
    jump->targetPosition = target->GetTransform();
    ball->SetActive(true);
    float highest = 0;
    // 100 frames are about 1.7 s; the position read afterwards must be the target itself, so the
    // jump has to be over by then.
    for (int frame = 0; frame < 100; ++frame) {
        Step();
        highest = std::max(highest, ball->GetTransform()->Position().y);
    }
    EXPECT_GT(highest, 300.0f);
    EXPECT_LE(highest, 400.5f);
    const engine::Vector3 landed = ball->GetTransform()->Position();
    EXPECT_NEAR(landed.x, 600.0f, 1e-3f);
    EXPECT_NEAR(landed.y, 0.0f, 1e-3f);
}

}  // namespace
