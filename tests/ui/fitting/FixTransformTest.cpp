/*
 * Checks a component that holds its object's world position, world rotation, both or neither while
 * the parent moves. Each case activates a child under a parent at rest, moves and turns the
 * parent, and steps one frame before reading the child's pose.
 */
#include "ui/fitting/FixTransform.h"

#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

class FixTransformTest : public testsupport::WorldTest {};

TEST_F(FixTransformTest, LockedPartsStayPutWhileTheParentMoves) {
    struct Case {
        bool lockLocation, lockRotation;
    };
    const Case cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        engine::GameObject* parent = engine::GameObject::Create("Parent");
        engine::GameObject* child = engine::GameObject::Create("Child", parent->GetTransform());
        child->SetActive(false);
        child->GetTransform()->SetLocalPosition({2, 0, 0});
        child->GetTransform()->SetLocalEulerAngles({0, 0, 15});
        auto* fix = child->AddComponent<FixTransform>();
        fix->LockLocation = c.lockLocation;
        fix->LockRotation = c.lockRotation;
        // The parent is still at its starting pose, so the pose to hold is x 2, y 0 at 15 degrees.
        // It has to be taken by now, because the parent moves before the next frame.
        child->SetActive(true);

        parent->GetTransform()->SetPosition({10, 5, 0});
        parent->GetTransform()->SetEulerAngles({0, 0, 90});
        Step();
        const engine::Vector3 position = child->GetTransform()->Position();
        const float angle = child->GetTransform()->EulerAngles().z;
        SCOPED_TRACE(::testing::Message() << "location " << c.lockLocation << " rotation " << c.lockRotation);
        if (c.lockLocation) {
            EXPECT_NEAR(position.x, 2, 1e-4);
            EXPECT_NEAR(position.y, 0, 1e-4);
        } else {
            // Turned a quarter about the parent, then carried along.
            EXPECT_NEAR(position.x, 10, 1e-4);
            // The local offset (2, 0) turned by 90 degrees becomes (0, 2), and adding the parent's
            // (10, 5) gives (10, 7).
            EXPECT_NEAR(position.y, 7, 1e-4);
        }
        // Unlocked, the child's 15 degrees add to the parent's 90.
        EXPECT_NEAR(angle, c.lockRotation ? 15 : 105, 1e-3);
        engine::Object::DestroyImmediate(parent);
    }
}

}  // namespace
