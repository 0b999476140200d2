/*
 * Drives the tweens that move, turn, scale, shake and jump a transform, stepping a simulated world
 * and comparing the transform with worked values. Each test starts with a fresh object, and a
 * tween begins from whatever the transform holds at that point, so the steps inside a test depend
 * on the ones before them. Sixty steps make one second, so 0.5 s is 30 steps.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace {

using engine::TransformTweens;
using engine::Vector3;

class TransformTweensTest : public tweentest::TweenFixture {
protected:
    engine::GameObject* object = engine::GameObject::Create("moved");
    // Initialised from object, so it has to stay declared after it.
    engine::Transform* t = object->GetTransform();

    static void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
        EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
    }
};

TEST_F(TransformTweensTest, MovesWholeAndSingleAxesCombine) {
    auto* parent = engine::GameObject::Create("parent")->GetTransform();
    parent->SetPosition({10, 0, 0});
    t->SetParent(parent, false);
    TransformTweens::Move(t, {12, 4, 0}, 0.5).SetEase(engine::Ease::Linear);
    Step(30);
    // World 12 less the parent's 10 leaves a local x of 2, while y and z pass through because the
    // parent has no offset there.
    ExpectNear(t->Position(), {12, 4, 0}, "world move");
    ExpectNear(t->LocalPosition(), {2, 4, 0}, "seen locally");
    // Two tweens run on one transform, each owning a single axis. If either wrote the whole
    // position it would undo the other, and halfway {2, 4} would not reach {1, 2}.
    TransformTweens::LocalMoveX(t, 0, 0.5).SetEase(engine::Ease::Linear);
    TransformTweens::LocalMoveY(t, 0, 0.5).SetEase(engine::Ease::Linear);
    Step(15);
    ExpectNear(t->LocalPosition(), {1, 2, 0}, "two axes at once");
    Step(15);
    ExpectNear(t->LocalPosition(), {0, 0, 0}, "two axes at once");
}

TEST_F(TransformTweensTest, RotationsTakeTheShortWayOrTheGivenOne) {
    // By default the angle is taken as an orientation: -500 plus a full turn is -140, which lies
    // within half a turn of the start.
    TransformTweens::Rotate(t, {0, 0, -500}, 0.1);
    Step(6);
    EXPECT_NEAR(t->EulerAngles().z, -140.0f, 1e-3);
    // Back to zero so that the second turn starts from the same angle as the first.
    t->SetLocalEulerAngles({});
    TransformTweens::LocalRotate(t, {0, 0, -500}, 0.1, engine::RotationMode::AsGiven);
    Step(6);
    EXPECT_NEAR(t->LocalEulerAngles().z, -500.0f, 1e-3);
}

TEST_F(TransformTweensTest, RelativeEndlessTurnsKeepGoing) {
    // A wheel: -360 degrees a second, linear, each loop adding to the last.
    TransformTweens::LocalRotate(t, {0, 0, -360}, 1.0)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
    // 1.5 s is one full loop of -360 and half of the next: -360 - 180 = -540. The angle is not
    // wrapped into one turn.
    Step(90);
    EXPECT_NEAR(t->LocalEulerAngles().z, -540.0f, 1e-2);
}

TEST_F(TransformTweensTest, ScalePunchAndShakeComeBackToTheirStart) {
    TransformTweens::Scale(t, 2.0f, 0.2);
    Step(12);
    ExpectNear(t->LocalScale(), {2, 2, 2}, "scaled");
    TransformTweens::PunchScale(t, {0.1f, 0.1f, 0}, 0.2, 10, 1);
    Step(12);
    ExpectNear(t->LocalScale(), {2, 2, 2}, "after the punch");
    TransformTweens::ShakeRotation(t, 1.0, {0, 0, 10});
    // Half of the shake has passed, so the angle must be off zero here. The other half brings it
    // back.
    Step(30);
    EXPECT_NE(t->LocalEulerAngles().z, 0.0f);
    Step(30);
    ExpectNear(t->LocalEulerAngles(), {0, 0, 0}, "after the shake");
    TransformTweens::ShakeScale(t, 0.3, 1.0f);
    Step(18);
    ExpectNear(t->LocalScale(), {2, 2, 2}, "after the scale shake");
}

TEST_F(TransformTweensTest, JumpAndPathEndOnTheirLastPoint) {
    // One hop of height 1 over 4 units: halfway along, x is 2 and the arc is at its peak.
    TransformTweens::Jump(t, {4, 0, 0}, 1.0f, 1, 1.0).SetEase(engine::Ease::Linear);
    Step(30);
    ExpectNear(t->Position(), {2, 1, 0}, "top of the hop");
    Step(30);
    ExpectNear(t->Position(), {4, 0, 0}, "landed");
    // The path starts at the current {4, 0, 0}. Its legs are 2 and 4 long, 6 in total, so the
    // first waypoint comes after a third of the time, at step 20 of 60.
    TransformTweens::Path(t, {{4, 2, 0}, {0, 2, 0}}, 1.0).SetEase(engine::Ease::Linear);
    Step(20);
    ExpectNear(t->Position(), {4, 2, 0}, "first waypoint at a third of the length");
    Step(40);
    ExpectNear(t->Position(), {0, 2, 0}, "last waypoint");
}

TEST_F(TransformTweensTest, TheyDieWithTheirObjectAndStopByTarget) {
    TransformTweens::Move(t, {5, 0, 0}, 1.0).OnComplete(Note("moved"));
    // No SetTarget call was made: these tweens take the transform itself as their target.
    EXPECT_TRUE(tweens.IsTweeningTarget(t));
    EXPECT_EQ(tweens.KillTarget(t), 1);
    TransformTweens::Scale(t, 3.0f, 1.0).OnComplete(Note("scaled"));
    Step(5);
    engine::Object::Destroy(object);
    // 5 + 60 steps go past the 1 s length, so a tween that had outlived its object would have
    // written "scaled".
    Step(60);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TransformTweensTest, NoTransformIsLoggedNotACrash) {
    int lines = 0;
    auto previous = engine::Log::SetSink([&](engine::Log::Level, std::string_view) { ++lines; });
    EXPECT_FALSE(TransformTweens::Move(nullptr, {}, 1.0).IsActive());
    // The sink captures a local counter by reference, so the previous one must be back before this
    // test returns.
    engine::Log::SetSink(previous);
    EXPECT_EQ(lines, 1);
}

}  // namespace
