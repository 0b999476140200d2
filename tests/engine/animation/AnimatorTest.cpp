/*
 * Drives an animator through small hand-built controllers and checks the state it is in, the pose
 * it writes and the listeners it calls. Most tests call Advance with exact seconds, which keeps
 * the arithmetic simple; one runs on the frame clock instead. A controller holds states, each with
 * an optional clip, and transitions that name their states and conditions. The fixture builds a
 * fresh object per animator and reads the pose back from that object's transform.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <functional>

#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// A length of 0 lets the clip take its length from its last key or event, so callers pass one just
// where the keys don't give the length they need.
AnimationClipPtr Clip(std::string name, std::vector<AnimationTrack> tracks, bool loop, double length = 0.0,
                      std::vector<AnimationClip::ClipEvent> events = {}) {
    return std::make_shared<AnimationClip>(std::move(name), std::move(tracks), loop, length, std::move(events));
}

// Idle loops in place; "Jump" (a trigger) plays a held 0.5 s hop, which returns to Idle at its end.
AnimatorControllerPtr HopController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {
        {"Idle", Clip("idle", {AnimationTrack::Position("", {{0, {0, 0, 0}}, {1, {0, 0, 0}}})}, true)},
        {"Jump", Clip("jump", {AnimationTrack::Position("", {{0, {0, 0, 0}}, {0.5, {0, 2, 0}}})}, false)},
    };
    // The way back has no condition and no exit time, so it waits for the held jump clip to
    // finish.
    controller->transitions = {
        {.from = "Idle", .to = "Jump", .conditions = {{"Jump", AnimatorConditionMode::Trigger}}},
        {.from = "Jump", .to = "Idle"},
    };
    return controller;
}

class AnimatorTest : public testsupport::WorldTest {
protected:
    // Replaces the fixture's object, so Height() reads the animator made last. A test that calls
    // this in a loop must destroy the previous object itself if it should not stay in the world.
    Animator* MakeAnimator(AnimatorControllerPtr controller) {
        object = GameObject::Create("Frog");
        auto* animator = object->AddComponent<Animator>();
        // Setting the controller enters the first state and applies its pose at once; tests rely
        // on this when they check the state before any Advance.
        animator->SetController(std::move(controller));
        return animator;
    }
    float Height() const { return object->GetTransform()->LocalPosition().y; }

    GameObject* object = nullptr;
};

TEST_F(AnimatorTest, ATriggerStartsItsStateOnceAndAHeldClipEndsAndLeaves) {
    Animator* animator = MakeAnimator(HopController());
    std::vector<std::string> finished;
    animator->onStateFinished.Add([&](const std::string& state) { finished.push_back(state); });
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    animator->SetTrigger("Jump");
    EXPECT_TRUE(animator->IsTriggerSet("Jump"));
    // An advance of no time still evaluates transitions, so the jump begins at time 0 and the next
    // advance counts fully towards it.
    animator->Advance(0.0);
    EXPECT_EQ(animator->CurrentStateName(), "Jump");
    EXPECT_FALSE(animator->IsTriggerSet("Jump")) << "the transition consumes its trigger";

    animator->Advance(0.25);
    // 0.25 s into a 0.5 s rise from 0 to 2 gives a height of 1.
    EXPECT_NEAR(Height(), 1.0f, 1e-4f);
    EXPECT_NEAR(animator->NormalizedTime(), 0.5, 1e-9);
    EXPECT_FALSE(animator->CurrentStateFinished());

    // The end: the last pose holds, the finish is reported, and the exit transition goes back to Idle.
    animator->Advance(0.3);
    // 0.25 + 0.3 = 0.55 s is past the 0.5 s clip, so the finish and the exit transition both
    // happen within this one advance.
    EXPECT_EQ(finished, std::vector<std::string>{"Jump"});
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_NEAR(Height(), 0.0f, 1e-4f) << "Idle shows its own pose once entered";
}

TEST_F(AnimatorTest, AResetTriggerIsNotTaken) {
    Animator* animator = MakeAnimator(HopController());
    animator->SetTrigger("Jump");
    animator->ResetTrigger("Jump");
    animator->Advance(0.1);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, RunsOnTheFrameClock) {
    Animator* animator = MakeAnimator(HopController());
    animator->SetTrigger("Jump");
    Step(2);  // Start, then the first Update takes the transition
    EXPECT_EQ(animator->CurrentStateName(), "Jump");
    // A step is 1/60 s, so 60 steps give the 0.5 s jump ample time to end and return.
    Step(60);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    world.GetClock().SetTimeScale(0.0);
    animator->SetTrigger("Jump");
    Step(60);
    EXPECT_EQ(animator->CurrentStateName(), "Jump") << "transitions need no time";
    EXPECT_NEAR(animator->StateTime(), 0.0, 1e-9) << "scaled time stood still";
    animator->useUnscaledTime = true;
    // 15 steps are 0.25 s, short enough that the 0.5 s jump is still running when its time is
    // read.
    Step(15);
    EXPECT_NEAR(animator->StateTime(), 15.0 / 60.0, 1e-6);
}

TEST_F(AnimatorTest, PlayJumpsToAStateAtANormalisedTimeAndShowsItsPoseAtOnce) {
    Animator* animator = MakeAnimator(HopController());
    // The second argument is a fraction of the clip: 0.5 of 0.5 s is 0.25 s, where the hop is at
    // height 1. No Advance is needed for the pose to show.
    animator->Play("Jump", 0.5);
    EXPECT_EQ(animator->CurrentStateName(), "Jump");
    EXPECT_NEAR(Height(), 1.0f, 1e-4f);
    EXPECT_NEAR(animator->StateTime(), 0.25, 1e-9);

    // Without a start fraction the state restarts from 0, even though it is the state already
    // playing.
    animator->Play("jump");  // by the clip's name
    EXPECT_TRUE(animator->IsInState("Jump"));
    EXPECT_NEAR(Height(), 0.0f, 1e-4f);

    // Capturing starts here so that the count below covers just the two failed calls.
    testsupport::LogCapture log;
    animator->Play("Swim");
    animator->Play("Swim");
    EXPECT_TRUE(animator->IsInState("Jump")) << "an unknown state changes nothing";
    EXPECT_EQ(log.Lines().size(), 1u) << "and is reported once";
}

TEST_F(AnimatorTest, ConditionsOnBoolsAndIntsDecideTransitions) {
    struct Case {
        AnimatorConditionMode mode;
        int threshold;
        int value;
        bool taken;
    };
    // Each mode is tried on a value that passes and one that fails. For Greater and Less the
    // failing value equals the threshold, which pins them down as strict comparisons.
    const Case cases[] = {
        {AnimatorConditionMode::True, 0, 1, true},     {AnimatorConditionMode::True, 0, 0, false},
        {AnimatorConditionMode::False, 0, 0, true},    {AnimatorConditionMode::False, 0, 1, false},
        {AnimatorConditionMode::Greater, 2, 3, true},  {AnimatorConditionMode::Greater, 2, 2, false},
        {AnimatorConditionMode::Less, 2, 1, true},     {AnimatorConditionMode::Less, 2, 2, false},
        {AnimatorConditionMode::Equals, 4, 4, true},   {AnimatorConditionMode::Equals, 4, 5, false},
        {AnimatorConditionMode::NotEqual, 4, 5, true}, {AnimatorConditionMode::NotEqual, 4, 4, false},
    };
    for (const Case& c : cases) {
        auto controller = std::make_shared<AnimatorController>();
        // States without a clip are enough here, because the conditions alone decide and no pose
        // is looked at.
        controller->states = {{"A", nullptr}, {"B", nullptr}};
        // True and False read a bool parameter and the other modes an integer, so the mode picks
        // the setter below.
        const bool isBool = c.mode == AnimatorConditionMode::True || c.mode == AnimatorConditionMode::False;
        controller->transitions = {{.from = "A", .to = "B", .conditions = {{"p", c.mode, c.threshold}}}};
        Animator* animator = MakeAnimator(controller);
        if (isBool) {
            animator->SetBool("p", c.value != 0);
        } else {
            animator->SetInteger("p", c.value);
        }
        animator->Advance(0.1);
        EXPECT_EQ(animator->IsInState("B"), c.taken) << "mode " << static_cast<int>(c.mode) << " value " << c.value;
        // The next case makes a new object and overwrites the pointer, so this one is removed
        // while it can still be reached.
        Object::DestroyImmediate(object);
    }
}

TEST_F(AnimatorTest, AnExitTimeHoldsAConditionalTransitionBack) {
    auto controller = std::make_shared<AnimatorController>();
    // The walk clip has no tracks, so it needs its explicit length of 1 s; the exit time is
    // measured against that.
    controller->states = {{"Walk", Clip("walk", {}, true, 1.0)}, {"Stop", nullptr}};
    controller->transitions = {
        {.from = "Walk", .to = "Stop", .conditions = {{"Tired", AnimatorConditionMode::True}}, .exitTime = 0.75}};
    Animator* animator = MakeAnimator(controller);
    animator->SetBool("Tired", true);
    animator->Advance(0.5);
    EXPECT_TRUE(animator->IsInState("Walk"));
    // The condition has been true all along, but 0.5 is below the exit time of 0.75. This advance
    // brings the state to 0.8 and lets it go.
    animator->Advance(0.3);
    EXPECT_TRUE(animator->IsInState("Stop"));
    EXPECT_TRUE(animator->GetBool("Tired")) << "bools are not consumed";
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndSkipTheirOwnTarget) {
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {{"A", nullptr}, {"B", nullptr}, {"Hurt", Clip("hurt", {}, true, 1.0)}};
    // The ordinary transition is listed first on purpose: both want the same trigger, and the one
    // with an empty source state must win despite its place in the list.
    controller->transitions = {
        {.from = "A", .to = "B", .conditions = {{"Go", AnimatorConditionMode::Trigger}}},
        {.from = "", .to = "Hurt", .conditions = {{"Go", AnimatorConditionMode::Trigger}}},
    };
    Animator* animator = MakeAnimator(controller);
    std::vector<std::string> entered;
    // Added after the controller was set, so the initial entry into A is not recorded.
    animator->onStateEntered.Add([&](const std::string& s) { entered.push_back(s); });
    animator->SetTrigger("Go");
    animator->Advance(0.1);
    animator->SetTrigger("Go");
    // Now in Hurt, the transition from A does not apply and the any-state one would lead to the
    // current state, so the trigger stays set. The state time is 0.1 because the advance that
    // entered Hurt did not count towards it.
    animator->Advance(0.1);
    EXPECT_EQ(entered, std::vector<std::string>{"Hurt"});
    EXPECT_TRUE(animator->IsTriggerSet("Go")) << "no transition took the second trigger";
    EXPECT_NEAR(animator->StateTime(), 0.1, 1e-9) << "Hurt was not restarted";
}

TEST_F(AnimatorTest, ClipEventsReachTheirListenersOnEveryPass) {
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {{"Blink", Clip("blink", {}, true, 1.0, {{0.0, "open"}, {0.5, "shut"}})}};
    Animator* animator = MakeAnimator(controller);
    int shut = 0;
    std::vector<std::string> all;
    animator->OnClipEvent("shut").Add([&] { ++shut; });
    animator->onAnyClipEvent.Add([&](const std::string& name) { all.push_back(name); });
    // The event at time 0 belongs to the first advance after entering, although the clock already
    // stood at 0 before it.
    animator->Advance(0.25);
    EXPECT_EQ(all, std::vector<std::string>{"open"});
    // The time goes from 0.25 to 0.75 and passes "shut" at 0.5.
    animator->Advance(0.5);
    EXPECT_EQ(shut, 1);
    animator->Advance(1.0);  // passes 1.0 (open) and 1.5 (shut)
    EXPECT_EQ(shut, 2);
    EXPECT_EQ(all, (std::vector<std::string>{"open", "shut", "open", "shut"}));
}

// Each case destroys the object from inside a different callback, while Advance is still running
// on the animator that owns that callback. Advance has to notice this and stop touching its own
// members.
TEST_F(AnimatorTest, AListenerMayDestroyTheAnimatorsObjectAtOnce) {
    struct Case {
        const char* name;
        std::function<void(Animator&, std::function<void()>)> listen;
    };
    const Case cases[] = {
        {"named clip event", [](Animator& a, std::function<void()> gone) { a.OnClipEvent("shut").Add(gone); }},
        {"any clip event",
         [](Animator& a, std::function<void()> gone) {
             // The filter makes the destruction happen on the first of the two events; "open" at
             // 0.75 would follow if the advance carried on.
             a.onAnyClipEvent.Add([gone](const std::string& name) {
                 if (name == "shut") gone();
             });
         }},
        {"state finished",
         [](Animator& a, std::function<void()> gone) {
             a.onStateFinished.Add([gone](const std::string&) { gone(); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto controller = std::make_shared<AnimatorController>();
        // Two events in one advance: the second must not reach a destroyed animator.
        controller->states = {{"Pop", Clip("pop", {}, false, 1.0, {{0.5, "shut"}, {0.75, "open"}})}};
        Animator* animator = MakeAnimator(controller);
        // The raw pointers dangle once the listener has run, whereas this reference then tests
        // false. The lambda holds its own copy of it.
        Ref<GameObject> frog(object);
        c.listen(*animator, [frog] { Object::DestroyImmediate(frog.Get()); });
        // One step passes both events and the end of the clip, so each of the three listeners gets
        // its turn to fire.
        animator->Advance(1.5);
        EXPECT_FALSE(frog);
    }
}

TEST_F(AnimatorTest, SpeedsScaleTheStatesTime) {
    auto controller = HopController();
    // Copying the controller lets the speed of Jump, the second state, change without touching the
    // first controller. The clips are shared pointers, so both controllers refer to the same ones.
    auto faster = std::make_shared<AnimatorController>(*controller);
    faster->states[1].speed = 2.0;
    Animator* animator = MakeAnimator(faster);
    animator->SetSpeed(0.5);
    animator->Play("Jump");
    // The animator's speed and the state's speed multiply: 0.25 s x 0.5 x 2 = 0.25 s of clip time,
    // half of the 0.5 s jump. ClipLength below still gives the unscaled 0.5.
    animator->Advance(0.25);
    EXPECT_NEAR(animator->NormalizedTime(), 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(animator->ClipLength("jump"), 0.5);
    EXPECT_DOUBLE_EQ(animator->ClipLength("none"), 0.0);
}

TEST_F(AnimatorTest, TracksKeyColourSpriteAndAChildsActiveFlag) {
    auto red = std::make_shared<Sprite>(nullptr, Rect{}, Vector2{}, 100.0f, "red");
    auto blue = std::make_shared<Sprite>(nullptr, Rect{}, Vector2{}, 100.0f, "blue");
    auto controller = std::make_shared<AnimatorController>();
    // Track targets are paths from the animator's object: "Lamp/Spark" reaches a grandchild and an
    // empty path means the object itself.
    controller->states = {{"Glow", Clip("glow",
                                        {AnimationTrack::Tint("Lamp", {{0, Color::Black()}, {1, Color::White()}}),
                                         AnimationTrack::Sprites("Lamp", {{0, red}, {0.5, blue}}),
                                         AnimationTrack::Active("Lamp/Spark", {{0, false}, {0.75, true}}),
                                         AnimationTrack::Rotation("Lamp", {{0, 0.0f}, {1, 90.0f}}),
                                         AnimationTrack::Scale("", {{0, {1, 1, 1}}, {1, {3, 3, 1}}})},
                                        false)}};
    object = GameObject::Create("Stand");
    auto* lamp = GameObject::Create("Lamp", object->GetTransform());
    auto* lampRenderer = lamp->AddComponent<SpriteRenderer>();
    auto* spark = GameObject::Create("Spark", lamp->GetTransform());
    auto* animator = object->AddComponent<Animator>();
    animator->SetController(controller);
    // Nothing has advanced yet, so these values come from the pose at time 0 that setting the
    // controller applied.
    EXPECT_FALSE(spark->ActiveSelf());
    EXPECT_EQ(lampRenderer->GetSprite(), red);

    animator->Advance(0.5);
    // Colour, rotation and scale blend between keys, so halfway gives 0.5, 45 degrees and a scale
    // of 2. Sprites and active flags step: blue starts exactly at its key at 0.5, and the spark
    // waits for 0.75.
    EXPECT_NEAR(lampRenderer->GetColor().r, 0.5f, 1e-4f);
    EXPECT_EQ(lampRenderer->GetSprite(), blue);
    EXPECT_FALSE(spark->ActiveSelf());
    EXPECT_NEAR(lamp->GetTransform()->LocalEulerAngles().z, 45.0f, 1e-3f);
    EXPECT_NEAR(object->GetTransform()->LocalScale().x, 2.0f, 1e-4f);

    animator->Advance(0.3);
    EXPECT_TRUE(spark->ActiveSelf());
}

TEST_F(AnimatorTest, MissingTargetsAndParametersAreReportedOnceAndSkipped) {
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {{"Wave", Clip("wave",
                                        {AnimationTrack::Position("Arm", {{0, {0, 0, 0}}, {1, {1, 0, 0}}}),
                                         AnimationTrack::Tint("", {{0, Color::Red()}})},
                                        true)}};
    // Capturing must begin before the animator is made, because setting the controller already
    // applies the pose and may report the missing targets.
    testsupport::LogCapture log;
    Animator* animator = MakeAnimator(controller);
    animator->Advance(0.1);
    animator->Advance(0.1);
    animator->SetTrigger("Nope");
    // Two different setters use the same unknown name, and together they add a single line.
    animator->SetBool("Nope", true);
    EXPECT_FALSE(animator->HasParameter("Nope"));
    EXPECT_EQ(log.Lines().size(), 3u) << "one line each: the missing arm, the missing renderer, the unknown parameter";
}

TEST_F(AnimatorTest, ACopyPlaysOnFromTheSameState) {
    Animator* animator = MakeAnimator(HopController());
    animator->Play("Jump", 0.5);
    GameObject* copy = Instantiate(object);
    auto* copied = copy->GetComponent<Animator>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->CurrentStateName(), "Jump");
    // The copy carries on from 0.25 s, not from the start: 0.35 of 0.5 s on the way to height 2 is
    // 1.4.
    copied->Advance(0.1);
    EXPECT_NEAR(copy->GetTransform()->LocalPosition().y, 1.4f, 1e-3f);
    EXPECT_NEAR(Height(), 1.0f, 1e-4f) << "the original is left alone";
}

}  // namespace
}  // namespace engine
