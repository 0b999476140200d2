/*
 * Checks the timed sequence of hiding, showing, moving, shaking and adding an effect by stepping
 * to chosen moments and looking at the object. The sequence starts when the component is enabled,
 * so the fixture fills in the fields on an inactive holder and then switches it on. Times count
 * from that moment at 60 frames a second, which requires `start` to be taken just before the
 * component is placed.
 */
#include "ui/scenery/AnimateObjects.h"

#include <gtest/gtest.h>

#include <memory>

#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Template.h"

namespace {

using engine::Vector3;

class AnimateObjectsTest : public testsupport::WorldTest {
public:
    AnimateObjectsTest() {
        dish = engine::GameObject::Create("Dish");
        effect = std::make_shared<engine::Template>(
            "Sparkle", [](engine::Transform* parent) { return engine::GameObject::Create("Sparkle", parent); });
    }
    template <class SetUp>
    AnimateObjects* Place(SetUp&& setUp) {
        holder = engine::GameObject::Create("Holder");
        // On an active holder the component would be enabled inside AddComponent, before its
        // object and settings are there. It would then log the missing object, as the last test
        // shows.
        holder->SetActive(false);
        auto* animate = holder->AddComponent<AnimateObjects>();
        animate->AnimationObject = dish;
        setUp(*animate);
        holder->SetActive(true);
        return animate;
    }
    // Steps to `seconds` after the component was enabled.
    void To(double seconds) { Step(static_cast<long long>(seconds * 60) - Frame() + start); }
    // Frame at which the component is enabled. To() subtracts the frames already run: To(0.45)
    // ends at frame 27 after the start, and To(0.55) then steps 6 more to reach 33.
    long long start = 0;

    engine::GameObject* dish = nullptr;
    engine::GameObject* holder = nullptr;
    std::shared_ptr<engine::Template> effect;
};

TEST_F(AnimateObjectsTest, TheOneShotShowsMovesShakesAndSparklesOnItsTimes) {
    auto* target = engine::GameObject::Create("Target");
    target->GetTransform()->SetPosition({300, 0, 0});
    auto* sparkleAt = engine::GameObject::Create("SparkleAt");
    sparkleAt->GetTransform()->SetPosition({50, 60, 0});
    start = Frame();
    // The times add up: shown at 0.5 s, the one-second move done at 1.5 s, where the shake begins,
    // and the effect 0.25 s later at 1.75 s. The effect is still there at 3.7 s and gone by 3.85
    // s, about two seconds after it appeared.
    Place([&](AnimateObjects& a) {
        a.Delay = 0.5f;
        a.UseForMove = true;
        a.MoveDuration = 1.0f;
        a.TargetPosToMove = target->GetTransform();
        a.UseForScaleAnimation = true;
        a.UseShakeScale = true;
        a.UseShakePosition = false;
        a.UseEffects = true;
        a.DelayForEffect = 0.25f;
        a.Effects = {effect};
        a.ScaleValueMultiply = 2.0f;
        a.EffectTargetPos = sparkleAt->GetTransform();
    });
    EXPECT_FALSE(dish->ActiveSelf());
    To(0.45);
    EXPECT_FALSE(dish->ActiveSelf());
    To(0.55);
    EXPECT_TRUE(dish->ActiveSelf());
    To(1.45);
    EXPECT_GT(dish->GetTransform()->Position().x, 250.0f);
    EXPECT_EQ(dish->GetTransform()->LocalScale(), Vector3::One()) << "no shake before the move is done";
    bool shook = false;
    // Looks at every frame, because a shake can pass through the resting scale and a single sample
    // might miss it.
    for (double t = 1.52; t < 1.7; t += 1.0 / 60) {
        To(t);
        shook = shook || dish->GetTransform()->LocalScale() != Vector3::One();
    }
    EXPECT_TRUE(shook);
    EXPECT_FLOAT_EQ(dish->GetTransform()->Position().x, 300.0f);
    EXPECT_EQ(holder->GetTransform()->ChildCount(), 0);
    To(1.8);
    ASSERT_EQ(holder->GetTransform()->ChildCount(), 1);
    engine::Transform* sparkle = holder->GetTransform()->GetChild(0);
    // The effect is a child of the holder but stands at EffectTargetPos, and its unit scale is
    // multiplied by 2 on each axis.
    EXPECT_EQ(sparkle->Position(), (Vector3{50, 60, 0}));
    EXPECT_EQ(sparkle->LocalScale(), (Vector3{2, 2, 2}));
    To(3.7);
    EXPECT_EQ(holder->GetTransform()->ChildCount(), 1);
    To(3.85);
    EXPECT_EQ(holder->GetTransform()->ChildCount(), 0);
}

TEST_F(AnimateObjectsTest, WithEveryFlagClearItOnlyHidesWaitsAndShowsAgainEachTimeItIsEnabled) {
    dish->GetTransform()->SetPosition({7, 8, 0});
    start = Frame();
    AnimateObjects* animate = Place([](AnimateObjects& a) { a.Delay = 1.0f; });
    To(0.9);
    EXPECT_FALSE(dish->ActiveSelf());
    To(1.1);
    EXPECT_TRUE(dish->ActiveSelf());
    EXPECT_EQ(dish->GetTransform()->Position(), (Vector3{7, 8, 0}));
    // Toggling the component alone restarts the sequence, and the object is hidden within the
    // call, before any step.
    animate->SetEnabled(false);
    animate->SetEnabled(true);
    EXPECT_FALSE(dish->ActiveSelf());
}

TEST_F(AnimateObjectsTest, OnlyTheFirstShakeSwitchedOnPlays) {
    start = Frame();
    Place([](AnimateObjects& a) {
        a.UseForScaleAnimation = true;
        a.UseShakeRotation = true;
        a.UseShakeScale = true;
    });
    bool turned = false;
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        turned = turned || dish->GetTransform()->LocalEulerAngles() != Vector3::Zero();
        // UseShakeScale is on too, yet the scale must stay at rest in every frame, as the rotation
        // shake takes precedence.
        EXPECT_EQ(dish->GetTransform()->LocalScale(), Vector3::One());
    }
    EXPECT_TRUE(turned);
}

TEST_F(AnimateObjectsTest, WithoutAnObjectToAnimateItLogsAndDoesNothing) {
    testsupport::LogCapture log;
    auto* object = engine::GameObject::Create("Lonely");
    // The object is active, so the component is enabled within this call with no object set, and
    // the message is there without a step.
    object->AddComponent<AnimateObjects>();
    EXPECT_TRUE(log.Contains("has no object to animate"));
}

}  // namespace
