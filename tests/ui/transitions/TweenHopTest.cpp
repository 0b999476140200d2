/*
 * Checks a tween that carries an object to a target in a hop. Begin takes the object's current
 * position as the start and sets the tween going, and Sample places the object for a given factor
 * without waiting for time to pass. Most tests use Sample or a zero duration for exact positions;
 * the last one lets the clock run.
 */
#include "ui/transitions/TweenHop.h"

#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

using engine::Vector3;

class TweenHopTest : public testsupport::WorldTest {
public:
    engine::GameObject* At(const Vector3& position) {
        auto* object = engine::GameObject::Create("Hopper");
        object->GetTransform()->SetLocalPosition(position);
        return object;
    }
};

TEST_F(TweenHopTest, AtFactorZeroItSitsExactlyOnItsStart) {
    auto* object = At({3, 40, 0});
    TweenHop* hop = TweenHop::Begin(*object, 1.0, {50, 0, 0});
    // Moving the object away first proves that factor 0 puts it back on the start stored by Begin,
    // not on wherever it happens to be.
    object->GetTransform()->SetLocalPosition({9, 9, 9});
    hop->Sample(0.0, false);
    EXPECT_EQ(object->GetTransform()->LocalPosition(), (Vector3{3, 40, 0}));
}

TEST_F(TweenHopTest, TheHopHeightComesFromHowFarTheObjectStandsAboveTheEnd) {
    auto* object = At({0, 100, 0});
    TweenHop* hop = TweenHop::Begin(*object, 1.0, {200, 0, 0});
    // The object stands 100 above the end's height, which gives 72. The 200 units sideways are not
    // what the test name credits.
    EXPECT_FLOAT_EQ(hop->HopHeight(), 72.0f);
    hop->HopHeight(5.0f);
    EXPECT_FLOAT_EQ(hop->hopHeight, 5.0f);
    // The next step takes it from the position again.
    hop->Sample(0.0, false);
    EXPECT_FLOAT_EQ(hop->hopHeight, 72.0f);
}

TEST_F(TweenHopTest, AZeroDurationLandsOnTheTargetAtOnceAndStops) {
    auto* object = At({0, 10, 0});
    TweenHop* hop = TweenHop::Begin(*object, 0.0, {80, 10, 0});
    // No frame is stepped: with a duration of 0, Begin itself has to place the object.
    EXPECT_EQ(object->GetTransform()->LocalPosition(), (Vector3{80, 10, 0}));
    EXPECT_FALSE(hop->Enabled());
}

TEST_F(TweenHopTest, InWorldSpaceItMovesTheWorldPosition) {
    auto* parent = At({100, 0, 0});
    auto* object = engine::GameObject::Create("Hopper", parent->GetTransform());
    auto* hop = object->AddComponent<TweenHop>();
    hop->worldSpace = true;
    hop->from = {0, 0, 0};
    hop->to = {10, 0, 0};
    hop->Sample(0.0, false);
    EXPECT_EQ(object->GetTransform()->Position(), (Vector3{0, 0, 0}));
    // The parent stands at x 100, so world x 0 is local x -100. A tween writing the local position
    // would leave the object at world x 100.
    EXPECT_EQ(object->GetTransform()->LocalPosition(), (Vector3{-100, 0, 0}));
}

TEST_F(TweenHopTest, ARunningHopReachesItsTargetLineAndFinishes) {
    auto* object = At({0, 0, 0});
    TweenHop* hop = TweenHop::Begin(*object, 0.5, {60, 0, 0});
    int finishes = 0;
    hop->onFinished.Add([&] { ++finishes; });
    // At 60 frames a second the hop lasts 30 frames. Fifteen frames fall inside it, and the 20
    // after that run past its end, where the finish must still count once.
    Step(15);
    const Vector3 half = object->GetTransform()->LocalPosition();
    EXPECT_GT(half.x, 0.0f);
    EXPECT_LT(half.x, 60.0f);
    Step(20);
    EXPECT_EQ(finishes, 1);
    EXPECT_FLOAT_EQ(object->GetTransform()->LocalPosition().x, 60.0f);
}

}  // namespace
