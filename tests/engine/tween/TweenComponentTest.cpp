/*
 * Tests the tween that lives as a component on an object and moves a float between two ends. Make
 * wires its getter and setter to the fixture's value and records the frame of each finish, so
 * tests can either step the world and let Update advance the tween, or call its methods directly
 * and look at the value at once. Sixty steps make one second.
 */
#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/tween/ValueTweenComponent.h"

namespace {

using FloatTween = engine::ValueTweenComponent<float>;

class TweenComponentTest : public testsupport::WorldTest {
protected:
    engine::GameObject* object = engine::GameObject::Create("tweened");
    float value = 0.0f;
    std::vector<long long> finishedOn;

    // Builds a 0 to 10 tween, so the value reads as ten times the shaped factor. The callbacks
    // capture this, which ties the component to the life of the fixture.
    FloatTween* Make(double duration, double delay) {
        auto* tween = object->AddComponent<FloatTween>();
        tween->duration = duration;
        tween->delay = delay;
        tween->from = 0.0f;
        tween->to = 10.0f;
        tween->getter = [this] { return value; };
        tween->setter = [this](const float& v) { value = v; };
        tween->onFinished.Add([this] { finishedOn.push_back(Frame()); });
        return tween;
    }
};

TEST_F(TweenComponentTest, RunsAfterItsDelayThenDisablesItselfAndReportsOnce) {
    auto* tween = Make(0.5, 0.25);
    Step(15);  // the first step comes with the first Update, on frame 1
    EXPECT_EQ(value, 0.0f);
    Step(15);
    // 30 steps are 0.5 s. Less the 0.25 s delay, that is half of the duration, so the value is 5.
    EXPECT_NEAR(value, 5.0f, 1e-4);
    EXPECT_TRUE(tween->IsRunning());
    Step(15);
    EXPECT_EQ(value, 10.0f);
    EXPECT_FALSE(tween->Enabled());
    // Extra steps after the end show that finishing is reported a single time, on frame 45: (0.25
    // + 0.5) * 60.
    Step(30);
    EXPECT_EQ(finishedOn, std::vector<long long>{45});
}

TEST_F(TweenComponentTest, SampleShapesTheFactorByTheCurve) {
    auto* tween = Make(1.0, 0.0);
    tween->SetEnabled(false);
    tween->Sample(0.5, false);
    EXPECT_EQ(value, 5.0f);
    tween->curve = engine::Easing(engine::Ease::InQuad);
    tween->Sample(0.5, false);
    // InQuad squares the factor: 0.5 * 0.5 = 0.25, and 0.25 * 10 = 2.5.
    EXPECT_EQ(value, 2.5f);
    tween->curve = engine::Easing([](double f) { return f * 1.2; });  // overshoot is not clamped
    tween->Sample(1.0, true);
    EXPECT_EQ(value, 12.0f);
}

TEST_F(TweenComponentTest, ResetAndPlayForwardRunItAgain) {
    auto* tween = Make(0.5, 0.0);
    // One step more than the 30 that the duration takes, so the first run has ended and been
    // reported.
    Step(31);
    ASSERT_EQ(finishedOn.size(), 1u);
    tween->ResetToBeginning();
    EXPECT_EQ(value, 0.0f);
    // Resetting puts the start value back, but the finished tween still has to be set going again
    // here.
    tween->PlayForward();
    Step(30);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(finishedOn.size(), 2u);
}

TEST_F(TweenComponentTest, ValueHooksCopyBetweenTheValueAndItsEnds) {
    auto* tween = Make(1.0, 0.0);
    value = 3.0f;
    tween->SetStartToCurrentValue();
    value = 8.0f;
    tween->SetEndToCurrentValue();
    EXPECT_EQ(tween->from, 3.0f);
    EXPECT_EQ(tween->to, 8.0f);
    tween->SetCurrentValueToStart();
    EXPECT_EQ(value, 3.0f);
    tween->SetCurrentValueToEnd();
    EXPECT_EQ(value, 8.0f);
}

TEST_F(TweenComponentTest, EndpointsMayMoveWhileItRuns) {
    auto* tween = Make(1.0, 0.0);
    Step(30);
    // The ends are read on each step, not copied at the start. At step 31 of 60 the value already
    // follows the new end, without restarting.
    tween->to = 20.0f;
    Step(1);
    EXPECT_NEAR(value, 20.0f * 31.0f / 60.0f, 1e-3);
}

TEST_F(TweenComponentTest, BeginAddsOrReusesAndZeroDurationEndsAtOnce) {
    auto* tween = engine::TweenComponent::Begin<FloatTween>(*object, 0.5);
    // A second Begin finds the component that is already on the object and just changes its
    // duration.
    EXPECT_EQ(engine::TweenComponent::Begin<FloatTween>(*object, 0.25), tween);
    EXPECT_EQ(tween->duration, 0.25);
    tween->setter = [this](const float& v) { value = v; };
    tween->to = 4.0f;
    int finished = 0;
    tween->onFinished.Add([&] { ++finished; });
    // With no duration the end value and the finish callback come inside this call, without any
    // step of the world. The setter, end and callback set above are still in place on the reused
    // component.
    engine::TweenComponent::Begin<FloatTween>(*object, 0.0);
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tween->Enabled());
}

TEST_F(TweenComponentTest, LoopAndPingPongStyles) {
    auto* loop = Make(0.5, 0.0);
    loop->style = engine::TweenComponent::Style::PingPong;
    // 0.75 s is one and a half durations: up to 10, then halfway back.
    Step(45);
    EXPECT_NEAR(value, 5.0f, 1e-3);  // on the way back
    loop->style = engine::TweenComponent::Style::Loop;
    Step(15);  // 1.0 s: a whole number of loops
    EXPECT_NEAR(value, 0.0f, 1e-3);
    EXPECT_TRUE(finishedOn.empty());
}

}  // namespace
