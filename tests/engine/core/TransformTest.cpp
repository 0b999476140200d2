/*
 * Checks how Transform turns local placement into world placement and back, through parents that
 * are moved, turned and scaled. Each test builds a small hierarchy with Make, changes or queries
 * it, and compares the result with numbers worked out by hand or with values read before the
 * change. Values that should be kept as written are compared exactly, computed ones through
 * ExpectNear.
 */
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

class TransformTest : public testsupport::WorldTest {
protected:
    // The placement is set after the object is under its parent, so position, degrees and scale
    // are all local to that parent.
    static Transform* Make(const char* name, Vector3 position = {}, float degrees = 0, Vector3 scale = Vector3::One(),
                           Transform* parent = nullptr) {
        Transform* t = GameObject::Create(name, parent)->GetTransform();
        t->SetLocalPosition(position);
        t->SetLocalEulerAngles({0, 0, degrees});
        t->SetLocalScale(scale);
        return t;
    }
};

// Compares each component as a plain number. Angles are not wrapped, so 370 and 10 degrees count
// as different.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(TransformTest, LocalValuesAreKeptAsWritten) {
    Transform* t = Make("t");
    t->SetLocalPosition({1.47f, 2, 0});
    t->SetLocalEulerAngles({0, 180, 370});
    t->SetLocalScale({-1, 2, 1});
    // Exact comparison on purpose: 370 degrees must not come back as 10, nor may the negative
    // scale lose its sign.
    EXPECT_EQ(t->LocalPosition(), Vector3(1.47f, 2, 0));
    EXPECT_EQ(t->LocalEulerAngles(), Vector3(0, 180, 370));
    EXPECT_EQ(t->LocalScale(), Vector3(-1, 2, 1));
    EXPECT_EQ(t->Position(), Vector3(1.47f, 2, 0));  // a root's world placement is its local one
}

// A child under a moved, turned (counter-clockwise) and scaled parent.
TEST_F(TransformTest, WorldPlacementComposesThroughParents) {
    Transform* parent = Make("parent", {10, 5, 1}, 90, {2, 2, 1});
    Transform* child = Make("child", {1, 0, 3}, 30, {0.5f, 1, 1}, parent);
    // Scale comes first, then turn, then offset: (1, 0, 3) becomes (2, 0, 3), then (0, 2, 3), and
    // adding (10, 5, 1) gives (10, 7, 4).
    ExpectNear(child->Position(), {10, 7, 4});  // local +x turns to +y, doubled
    ExpectNear(child->EulerAngles(), {0, 0, 120});
    ExpectNear(child->LossyScale(), {1, 2, 1});
    ExpectNear(child->Right(), {-0.5f, 0.8660254f, 0});
    ExpectNear(child->Up(), {-0.8660254f, -0.5f, 0});
    ExpectNear(parent->TransformPoint({0, 1, 0}), {8, 5, 1});
    // A vector is scaled and turned but not offset: (0, 1, 0) becomes (0, 2, 0), then (-2, 0, 0).
    // TransformPoint above adds the parent's position to that and gets (8, 5, 1).
    ExpectNear(parent->TransformVector({0, 1, 0}), {-2, 0, 0});
}

struct RoundTripCase {
    Vector3 parentPosition;
    float parentDegrees;
    Vector3 parentScale;
    Vector3 worldPoint;
};

TEST_F(TransformTest, WorldAndLocalRoundTrip) {
    // The rows go from a parent that changes nothing to a plain turn, an uneven scale, and two
    // full turns with x mirrored.
    const RoundTripCase cases[] = {
        {{0, 0, 0}, 0, {1, 1, 1}, {1.47f, 2, 0}},
        {{3, -2, 5}, 45, {1, 1, 1}, {-7, 4, 2}},
        {{-1, 8, 0}, -135, {2, 0.5f, 3}, {0.25f, -0.75f, 9}},
        {{100, 200, 0}, 720, {-1, 1, 1}, {99, 201, 0}},
    };
    for (const auto& c : cases) {
        Transform* parent = Make("parent", c.parentPosition, c.parentDegrees, c.parentScale);
        Transform* child = Make("child", {}, 0, Vector3::One(), parent);
        child->SetPosition(c.worldPoint);
        ExpectNear(child->Position(), c.worldPoint);
        ExpectNear(parent->InverseTransformPoint(parent->TransformPoint(c.worldPoint)), c.worldPoint);
        ExpectNear(child->LocalPosition(), parent->InverseTransformPoint(c.worldPoint));
        child->SetEulerAngles({0, 0, 33});
        ExpectNear(child->EulerAngles(), {0, 0, 33});
        // The local angle is a plain difference without wrapping: under the parent at 720 degrees
        // it is -687, not 33.
        ExpectNear(child->LocalEulerAngles(), {0, 0, 33 - c.parentDegrees});
        Object::DestroyImmediate(parent->GetGameObject());
    }
}

TEST_F(TransformTest, ReparentingKeepsWorldPlacementByDefault) {
    Transform* from = Make("from", {5, 0, 0}, 90, {2, 2, 1});
    // Both parents scale x and y alike. An uneven scale would skew a turned child, and no local
    // scale could then restore its world shape.
    Transform* to = Make("to", {-3, 4, 1}, -30, {0.5f, 0.5f, 1});
    Transform* item = Make("item", {1, 1, 0}, 10, {1, 3, 1}, from);
    const Vector3 position = item->Position();
    const Vector3 angles = item->EulerAngles();
    const Vector3 scale = item->LossyScale();

    item->SetParent(to);
    EXPECT_EQ(item->Parent(), to);
    ExpectNear(item->Position(), position);
    ExpectNear(item->EulerAngles(), angles);
    ExpectNear(item->LossyScale(), scale);

    // Without a parent local and world placement agree, so the local values must now be the world
    // ones read at the start: position (3, 2, 0) and scale (2, 6, 1).
    item->SetParent(nullptr);
    ExpectNear(item->Position(), position);
    ExpectNear(item->LocalPosition(), position);
    ExpectNear(item->LocalScale(), scale);
}

TEST_F(TransformTest, ReparentingCanKeepLocalPlacement) {
    Transform* to = Make("to", {10, 10, 0}, 180, {2, 2, 2});
    Transform* item = Make("item", {1, 2, 3}, 15, {1, 1, 1});
    item->SetParent(to, false);
    EXPECT_EQ(item->LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(item->LocalEulerAngles(), Vector3(0, 0, 15));
    // The kept local position is now read through the new parent: (1, 2, 3) doubles to (2, 4, 6),
    // turns to (-2, -4, 6), and adding (10, 10, 0) gives (8, 6, 6).
    ExpectNear(item->Position(), {8, 6, 6});
    ExpectNear(item->EulerAngles(), {0, 0, 195});
}

TEST_F(TransformTest, ZeroScaledParentKeepsTheLocalScale) {
    Transform* flat = Make("flat", {0, 0, 0}, 0, {0, 1, 1});
    Transform* item = Make("item", {2, 2, 0}, 0, {3, 3, 1});
    // Keeping the world scale would mean dividing 3 by the parent's x scale of 0. The local scale
    // has to stay as it was, and the position must not become infinite or NaN.
    item->SetParent(flat);
    EXPECT_EQ(item->LocalScale().x, 3);
    EXPECT_TRUE(std::isfinite(item->LocalPosition().x));
}

TEST_F(TransformTest, TranslateAlongOwnAxesOrTheWorld) {
    Transform* t = Make("t", {1, 1, 0}, 90, {5, 5, 1});
    t->Translate({2, 0, 0});
    ExpectNear(t->Position(), {1, 3, 0});  // own x points up; scale does not stretch the step
    t->Translate({2, 0, 0}, true);
    ExpectNear(t->Position(), {3, 3, 0});
    t->RotateZ(-90);
    ExpectNear(t->Right(), {1, 0, 0});
}

TEST_F(TransformTest, BoundsOfALocalBoxInTheWorld) {
    Transform* parent = Make("parent", {10, 0, 0}, 0, {2, 1, 1});
    Transform* t = Make("t", {1, 1, 0}, 90, Vector3::One(), parent);
    // A 2 x 1 box around the local origin, turned upright, then stretched sideways by the parent.
    const Bounds b = t->TransformBounds(Bounds({0, 0, 0}, {2, 1, 0}));
    // The turned box spans x 0.5 to 1.5 and y 0 to 2 in the parent. Doubling x and adding 10 gives
    // x 11 to 13, hence centre 12 and width 2.
    ExpectNear(b.center, {12, 1, 0});
    ExpectNear(b.Size(), {2, 2, 0});
}

TEST_F(TransformTest, CopyLocalPlacementCopiesPositionRotationAndScaleOnly) {
    Transform* parent = Make("parent", {5, 5, 5});
    Transform* source = Make("source", {1, 2, 3}, 45, {2, 3, 4}, parent);
    Transform* copy = Make("copy");
    copy->CopyLocalPlacement(*source);
    // The source's world position is (6, 7, 8), so this result shows that local values are copied,
    // not world ones.
    EXPECT_EQ(copy->LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(copy->LocalEulerAngles(), Vector3(0, 0, 45));
    EXPECT_EQ(copy->LocalScale(), Vector3(2, 3, 4));
    EXPECT_EQ(copy->Parent(), nullptr);
}

}  // namespace
}  // namespace engine
