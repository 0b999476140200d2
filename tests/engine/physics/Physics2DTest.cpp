/*
 * Checks 2D physics queries and trigger messages on colliders placed in a test world.
 * Physics2DTest builds objects with one collider each and asks the physics service by point,
 * circle or ray, mostly without stepping, so the answers must reflect the current transforms.
 * TriggerTest builds on it with a trigger zone and a ball that starts outside, then moves the ball
 * and steps the world. Both objects write to one log, which makes the order of messages
 * comparable, while stay messages are counted and held against the number of fixed steps.
 */
#include "engine/physics/Physics2D.h"

#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ITriggerHandler2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class Physics2DTest : public testsupport::WorldTest {
protected:
    // The initialiser may use world because it comes from the base class, which is built before
    // this member.
    engine::Physics2D& physics = world.Service<engine::Physics2D>();

    // The transform is set before the collider is added, so the collider starts out in its final
    // place. The angle is in degrees about z.
    template <class C>
    C* Make(const std::string& name, Vector3 position, float degrees = 0, Vector3 scale = Vector3::One()) {
        auto* object = GameObject::Create(name);
        object->GetTransform()->SetPosition(position);
        object->GetTransform()->SetLocalEulerAngles({0, 0, degrees});
        object->GetTransform()->SetLocalScale(scale);
        return object->AddComponent<C>();
    }
    // A miss gives an empty string, so hits and misses can be compared in the same way.
    std::string NameAt(Vector2 point) {
        engine::Collider2D* hit = physics.OverlapPoint(point);
        return hit ? hit->GetGameObject()->Name() : "";
    }
};

TEST_F(Physics2DTest, OverlapPointFollowsShapeOffsetRotationAndScale) {
    auto* box = Make<engine::BoxCollider2D>("box", {0, 0, 0});
    box->SetSize({2, 1});
    auto* turned = Make<engine::BoxCollider2D>("turned", {10, 0, 0}, 90);
    turned->SetSize({2, 1});  // 1 wide and 2 tall once turned
    auto* circle = Make<engine::CircleCollider2D>("circle", {0, 10, 0}, 0, {2, 1, 1});
    circle->SetRadius(1);       // the larger scale sizes it: radius 2
    circle->SetOffset({1, 0});  // scaled with the object: centre at x = 2
    auto* ell = Make<engine::PolygonCollider2D>("ell", {20, 0, 0});
    ell->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});  // concave: the corner (1.5, 1.5) is outside

    struct Case {
        Vector2 point;
        const char* expected;
    };
    // The points sit just inside or outside an edge. The box has half sizes 1 and 0.5, so (0.9,
    // 0.4) hits while (1.1, 0) and (0, 0.6) miss. The turned box covers x from 9.5 to 10.5, which
    // leaves out 10.7. The circle covers x from 0 to 4 at y = 10, so 3.9 hits and -0.1 misses. The
    // point (21.5, 1.5) falls in the notch of the ell.
    const Case cases[] = {
        {{0.9f, 0.4f}, "box"},  {{1.1f, 0}, ""},   {{0, 0.6f}, ""},        {{10, 0.9f}, "turned"}, {{10.7f, 0}, ""},
        {{3.9f, 10}, "circle"}, {{-0.1f, 10}, ""}, {{20.5f, 1.5f}, "ell"}, {{21.5f, 0.5f}, "ell"}, {{21.5f, 1.5f}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NameAt(c.point), c.expected) << "at " << c.point.x << "," << c.point.y;
    }
}

TEST_F(Physics2DTest, QueriesFollowTheTransformBetweenSteps) {
    auto* box = Make<engine::BoxCollider2D>("box", {0, 0, 0});
    EXPECT_EQ(NameAt({0, 0}), "box");
    box->GetTransform()->SetPosition({5, 5, 0});
    // No step runs between the move and this query, so the query itself has to take the new
    // position into account.
    EXPECT_EQ(NameAt({0, 0}), "");
    EXPECT_EQ(NameAt({5.2f, 4.8f}), "box");
    box->GetTransform()->SetLocalScale({4, 4, 1});
    // Four times a unit box reaches 2 units from its centre at (5, 5), so its corner is at (7, 7).
    EXPECT_EQ(NameAt({6.9f, 6.9f}), "box");
}

TEST_F(Physics2DTest, DisabledCollidersInactiveObjectsAndMaskedLayersAreNotFound) {
    auto* a = Make<engine::BoxCollider2D>("a", {0, 0, 0});
    auto* b = Make<engine::CircleCollider2D>("b", {0, 0, 0});
    b->GetGameObject()->SetLayer(3);
    EXPECT_EQ(physics.OverlapPointAll({0, 0}).size(), 2u);
    // The mask has one bit per layer, so 1 << 3 admits layer 3 alone and leaves out "a", which was
    // not moved to that layer.
    EXPECT_EQ(physics.OverlapPoint({0, 0}, 1 << 3), b);
    a->SetEnabled(false);
    EXPECT_EQ(physics.OverlapPointAll({0, 0}), (std::vector<engine::Collider2D*>{b}));
    a->SetEnabled(true);
    // "b" stays inactive from here on, so "a" is the one collider left, and the last check can
    // expect an empty list.
    b->GetGameObject()->SetActive(false);
    EXPECT_EQ(physics.OverlapPointAll({0, 0}), (std::vector<engine::Collider2D*>{a}));
    // A body that is not simulated takes the collider on its object out of the queries, though the
    // collider itself stays enabled.
    a->GetGameObject()->AddComponent<engine::Rigidbody2D>()->SetSimulated(false);
    EXPECT_TRUE(physics.OverlapPointAll({0, 0}).empty());
}

TEST_F(Physics2DTest, OverlapCircleAllFindsEveryTouchedColliderInEnableOrder) {
    Make<engine::BoxCollider2D>("near", {1.2f, 0, 0});
    Make<engine::CircleCollider2D>("far", {3, 0, 0});
    Make<engine::CircleCollider2D>("centre", {0, 0, 0})->SetRadius(0.1f);
    std::vector<std::string> names;
    // The circle reaches x = 0.8. "near" starts at 1.2 - 0.5 = 0.7 and is touched, while "far"
    // starts at 2.5. "near" comes before "centre" because it was made first, although it is
    // farther away.
    for (auto* c : physics.OverlapCircleAll({0, 0}, 0.8f)) names.push_back(c->GetGameObject()->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"near", "centre"}));
    EXPECT_EQ(physics.OverlapCircle({10, 10}, 0.5f), nullptr);
}

TEST_F(Physics2DTest, RaycastReturnsTheNearestColliderAndItsObject) {
    // The farther box is made first, so a result that followed creation order instead of distance
    // would fail.
    Make<engine::BoxCollider2D>("far", {6, 0, 0});
    Make<engine::BoxCollider2D>("near", {3, 0, 0});
    Make<engine::BoxCollider2D>("off-line", {2, 3, 0});

    auto hit = physics.Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.GetGameObject()->Name(), "near");
    // The box at x = 3 is one unit wide, so the ray meets its left face at 2.5. The normal there
    // points back towards the start of the ray.
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);

    // Two units end short of the face at 2.5.
    EXPECT_FALSE(physics.Raycast({0, 0}, {1, 0}, 2.0f));  // too short
    EXPECT_FALSE(physics.Raycast({0, 0}, {-1, 0}));
    // This mask admits layer 5 alone, and none of the boxes was put there.
    EXPECT_EQ(physics.Raycast({0, 0}, {1, 0}, 100, 1 << 5).collider, nullptr);
}

TEST_F(Physics2DTest, AZeroLengthRayIsAPointProbe) {
    Make<engine::CircleCollider2D>("dot", {1, 1, 0});
    // A zero direction cannot be normalised, so this case needs its own path. The point is about
    // 0.22 from the circle's centre, within its radius of 0.5.
    auto hit = physics.Raycast({1.2f, 1.1f}, {0, 0}, 0);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.GetGameObject()->Name(), "dot");
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_FALSE(physics.Raycast({3, 3}, {0, 0}, 0));
}

TEST_F(Physics2DTest, ACopiedObjectGetsAColliderOfItsOwn) {
    auto* original = Make<engine::BoxCollider2D>("original", {0, 0, 0});
    original->SetSize({2, 2});
    original->SetIsTrigger(true);
    GameObject* copy = engine::Instantiate(original->GetGameObject());
    copy->SetName("copy");
    copy->GetTransform()->SetPosition({10, 0, 0});
    EXPECT_EQ(NameAt({10.9f, 0}), "copy");  // the size came along
    EXPECT_TRUE(copy->GetComponent<engine::BoxCollider2D>()->IsTrigger());
    // Destroying the copy must remove its shape at once and leave the original's alone; a shape
    // shared by the two would break one of the next two checks.
    engine::Object::DestroyImmediate(copy);
    EXPECT_EQ(NameAt({0.9f, 0}), "original");
    EXPECT_EQ(NameAt({10, 0}), "");
}

TEST_F(Physics2DTest, DegenerateShapesAreLeftOutWithoutCrashing) {
    auto* flat = Make<engine::PolygonCollider2D>("flat", {0, 0, 0});
    // Three points on one line enclose no area, and neither do a box scaled to zero or a polygon
    // of two points. The point queried below lies on this line, so it would be found if the line
    // counted as a shape.
    flat->SetPoints({{0, 0}, {1, 0}, {2, 0}});
    auto* none = Make<engine::BoxCollider2D>("none", {0, 0, 0}, 0, {0, 0, 1});
    auto* twoPoints = Make<engine::PolygonCollider2D>("two", {0, 0, 0});
    twoPoints->SetPoints({{0, 0}, {1, 1}});
    EXPECT_TRUE(physics.OverlapPointAll({0.5f, 0}).empty());
    EXPECT_FALSE(none->OverlapPoint({0, 0}));
    // The simulation also has to run with these shapes present, not just the queries.
    Step(3);
}

// Logs enter and exit as "label.enter:other", naming the object on the far side, so each entry
// shows who was told about whom. Stays are counted because they repeat on every fixed step.
class TriggerLog : public engine::Component, public engine::ITriggerHandler2D {
public:
    TriggerLog(std::vector<std::string>& log, std::string label) : log_(log), label_(std::move(label)) {}
    int stays = 0;
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        log_.push_back(label_ + ".enter:" + other.GetGameObject()->Name());
    }
    void OnTriggerStay2D(engine::Collider2D&) override { ++stays; }
    void OnTriggerExit2D(engine::Collider2D& other) override {
        log_.push_back(label_ + ".exit:" + other.GetGameObject()->Name());
    }

private:
    std::vector<std::string>& log_;
    std::string label_;
};

class TriggerTest : public Physics2DTest {
protected:
    std::vector<std::string> log;
    engine::BoxCollider2D* zone = nullptr;
    engine::CircleCollider2D* ball = nullptr;
    TriggerLog* zoneLog = nullptr;
    TriggerLog* ballLog = nullptr;

    void SetUp() override {
        zone = Make<engine::BoxCollider2D>("zone", {0, 0, 0});
        zone->SetIsTrigger(true);
        zone->SetSize({2, 2});
        zoneLog = zone->GetGameObject()->AddComponent<TriggerLog>(log, "zone");
        // The zone covers x from -1 to 1 and the ball has radius 0.5, so at x = 5 they are well
        // apart and a test begins with an empty log.
        ball = Make<engine::CircleCollider2D>("ball", {5, 0, 0});
        ballLog = ball->GetGameObject()->AddComponent<TriggerLog>(log, "ball");
    }
    // Fixed steps run at 50 Hz: 50 of them in 60 frames.
    long long FixedStepsIn(long long frames) {
        const double before = world.GetClock().FixedTime();
        Step(frames);
        // The quotient is rounded, as floating-point time can land just under a whole number and a
        // plain cast would then lose a step.
        return std::llround((world.GetClock().FixedTime() - before) / world.GetClock().FixedDeltaTime());
    }
};

TEST_F(TriggerTest, EnterOnceStayOnEveryFixedStepThenExitForBothObjects) {
    // Ten frames last 10/60 s, which is 8.33 steps of 0.02 s, so eight have run.
    EXPECT_EQ(FixedStepsIn(10), 8);
    EXPECT_TRUE(log.empty());

    // The ball now starts at x = 0.7, inside the zone's edge at 1.
    ball->GetTransform()->SetPosition({1.2f, 0, 0});
    const long long steps = FixedStepsIn(60);
    EXPECT_EQ(log, (std::vector<std::string>{"zone.enter:ball", "ball.enter:zone"}));
    // The first fixed step with contact sends enter, and the remaining ones send stay.
    EXPECT_EQ(zoneLog->stays, steps - 1);
    EXPECT_EQ(ballLog->stays, steps - 1);

    ball->GetTransform()->SetPosition({5, 0, 0});
    // One frame is shorter than a fixed step and may hold none; two frames last 33 ms and hold at
    // least one.
    Step(2);
    EXPECT_EQ(log.back(), "ball.exit:zone");
    EXPECT_EQ(log.size(), 4u);
    const int staysBefore = zoneLog->stays;
    Step(10);
    EXPECT_EQ(zoneLog->stays, staysBefore);
}

TEST_F(TriggerTest, DisablingOrDestroyingAColliderSendsExit) {
    ball->GetTransform()->SetPosition({0, 0, 0});
    Step(2);
    ball->SetEnabled(false);
    // There is no step after SetEnabled, so the exit messages must be sent by the call itself.
    EXPECT_EQ(log,
              (std::vector<std::string>{"zone.enter:ball", "ball.enter:zone", "zone.exit:ball", "ball.exit:zone"}));

    ball->SetEnabled(true);
    Step(2);
    // Enabling the ball inside the zone logged a new enter, which is cleared so that the front
    // entry is the exit.
    log.clear();
    engine::Object::Destroy(ball->GetGameObject());
    Step(2);
    EXPECT_EQ(log.front(), "zone.exit:ball");
    const int stays = zoneLog->stays;
    Step(5);
    EXPECT_EQ(zoneLog->stays, stays);
}

TEST_F(TriggerTest, AMovingBodyCarriesItsColliderThroughTheTrigger) {
    ball->GetTransform()->SetPosition({-3, 0, 0});
    // The zone has no body of its own; one on the ball is enough for messages to reach both
    // objects.
    auto* body = ball->GetGameObject()->AddComponent<engine::Rigidbody2D>();
    body->SetVelocity({6, 0});  // crosses the 2-unit zone in about a second
    Step(120);
    EXPECT_EQ(log,
              (std::vector<std::string>{"zone.enter:ball", "ball.enter:zone", "zone.exit:ball", "ball.exit:zone"}));
    // 120 frames are 2 seconds, so the ball goes from -3 to -3 + 6 * 2 = 9. One fixed step covers
    // 0.12 units, which the tolerance allows for.
    EXPECT_NEAR(ball->GetTransform()->Position().x, 9.0f, 0.2f);
}

TEST_F(TriggerTest, TwoPlainCollidersSendNothing) {
    zone->SetIsTrigger(false);
    // The ball is right in the middle of the zone, so the silence comes from neither collider
    // being a trigger.
    ball->GetTransform()->SetPosition({0, 0, 0});
    Step(5);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(zoneLog->stays, 0);
}

}  // namespace
