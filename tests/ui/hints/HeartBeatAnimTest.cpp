/*
 * Follows a HeartBeatAnim through start, restart and stop by stepping time and reading the
 * button's x scale together with the tween id the component keeps. StartAnim replaces a running
 * loop with a new one under a new id, and StopAnimation ends the loop and puts the scale back to
 * ResetPos. Instance is shared by all the components and points to the one whose Start ran last.
 */
#include "ui/hints/HeartBeatAnim.h"

#include <gtest/gtest.h>

#include "HintTest.h"
#include "engine/tween/TweenManager.h"

namespace {

class HeartBeatAnimTest : public hinttest::HintTest {
public:
    HeartBeatAnim* MakeButton(const std::string& name, bool startOnAwake = true) {
        engine::GameObject* button = engine::RectTransform::CreateObject(name);
        auto* beat = button->AddComponent<HeartBeatAnim>();
        // The fields are set after AddComponent but before the caller's first Step, because Start
        // runs in that step and reads StartAnimOnAwake.
        beat->StarAnimPos = {1.2f, 1.2f, 1.0f};
        beat->EndAnimPos = {1.0f, 1.0f, 1.0f};
        beat->ResetPos = {1.0f, 1.0f, 1.0f};
        beat->Speed = 0.5f;
        beat->StartAnimOnAwake = startOnAwake;
        return beat;
    }
};

TEST_F(HeartBeatAnimTest, PulsesBackAndForthWithoutEndUntilStopped) {
    HeartBeatAnim* beat = MakeButton("Done");
    engine::GameObject* button = beat->GetGameObject();
    Step();  // Start: the pulse begins
    EXPECT_EQ(HeartBeatAnim::Instance.Get(), beat);
    ASSERT_NE(beat->id, 0);
    // The Step above already used one frame of 1/60 s, so this brings the pulse to exactly 0.5 s,
    // the end of its first swing.
    Seconds(0.5 - 1.0 / 60);
    EXPECT_NEAR(ScaleX(button), 1.2f, 1e-3f) << "one swing of Speed seconds reaches StarAnimPos";
    Seconds(0.5);
    EXPECT_NEAR(ScaleX(button), 1.0f, 1e-3f) << "and swings back";
    Seconds(0.25);
    const float midway = ScaleX(button);
    EXPECT_GT(midway, 1.0f);
    EXPECT_LT(midway, 1.2f);
    Seconds(30);
    EXPECT_TRUE(engine::TweenManager::Current().IsTweening(beat->id)) << "the loop has no end";

    beat->StopAnimation();
    EXPECT_FLOAT_EQ(ScaleX(button), 1.0f) << "ResetPos at once";
    EXPECT_FALSE(engine::TweenManager::Current().IsTweening(beat->id));
    Seconds(1);
    EXPECT_FLOAT_EQ(ScaleX(button), 1.0f) << "nothing moves it afterwards";
    EXPECT_FALSE(Pulsing(button));
}

TEST_F(HeartBeatAnimTest, WaitsForStartAnimWhenNotStartedOnAwakeAndTheLastStartedIsTheInstance) {
    HeartBeatAnim* first = MakeButton("Collect", false);
    Step();
    EXPECT_FALSE(Pulsing(first->GetGameObject()));
    HeartBeatAnim* second = MakeButton("Home", false);
    Step();
    EXPECT_EQ(HeartBeatAnim::Instance.Get(), second);

    // Instance is now the second button, yet the call acts on the component it is made on, so only
    // the first one pulses.
    first->StartAnim();
    Seconds(0.25);
    EXPECT_GT(ScaleX(first->GetGameObject()), 1.0f);
    EXPECT_FALSE(Pulsing(second->GetGameObject()));
}

TEST_F(HeartBeatAnimTest, AStartWhilePulsingLeavesOneLoopThatStopStops) {
    HeartBeatAnim* beat = MakeButton("Home");
    engine::GameObject* button = beat->GetGameObject();
    Step();
    Seconds(0.25);
    // Saved first, because StartAnim overwrites id and the old loop could not be looked up
    // afterwards.
    const int firstId = beat->id;
    beat->StartAnim();  // the baby phone selects another item
    EXPECT_NE(beat->id, firstId);
    EXPECT_FALSE(engine::TweenManager::Current().IsTweening(firstId)) << "the earlier loop is not orphaned";
    EXPECT_FLOAT_EQ(ScaleX(button), 1.0f) << "the new pulse swings from the resting size";
    Seconds(0.5);

    beat->StopAnimation();
    Seconds(1);
    EXPECT_FALSE(Pulsing(button));
    EXPECT_FLOAT_EQ(ScaleX(button), 1.0f);
}

TEST_F(HeartBeatAnimTest, StopBeforeAnyPulseOnlyResets) {
    HeartBeatAnim* beat = MakeButton("LetsGo", false);
    // A scale other than 1 makes the reset visible; from the resting size the check would pass
    // even if StopAnimation did nothing.
    beat->GetTransform()->SetLocalScale({0.5f, 0.5f, 1.0f});
    Step();
    beat->StopAnimation();
    EXPECT_FLOAT_EQ(ScaleX(beat->GetGameObject()), 1.0f);
}

}  // namespace
