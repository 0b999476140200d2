/*
 * Tests the manager that owns the tweens of a world: finding, killing, pausing and completing them
 * by id or target, delayed calls, and seeded shakes. Most tests start tweens, step the world and
 * compare a journal of "what@frame" entries, so a callback that is missing, extra or a frame late
 * shows up as a difference. Sixty steps make one second. Kills are usually followed by enough
 * steps to pass the old end, which proves that nothing was left pending.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

using engine::Ease;
using tweentest::TweenFixture;

// A component with a getter and setter pair, for tweens that are bound to a property by member
// pointers.
class Panel : public engine::Component {
public:
    float alpha = 1.0f;
    float Alpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }
};

class TweenManagerTest : public TweenFixture {
protected:
    // The base fixture is constructed first, so its world already exists when this object is
    // created.
    Panel* panel = engine::GameObject::Create("panel")->AddComponent<Panel>();
    engine::TweenHandle Fade(float to, double duration) {
        return tweens.ToProperty(panel, &Panel::Alpha, &Panel::SetAlpha, to, duration).SetEase(Ease::Linear);
    }
};

TEST_F(TweenManagerTest, KillByIdCancelsThePendingCallback) {
    // A panel shown again within its fade-out kills the fade, so its deactivation never comes.
    Fade(0.0f, 0.2).SetId("42Deactivate").OnComplete(Note("deactivate"));
    Step(6);
    EXPECT_TRUE(tweens.IsTweening("42Deactivate"));
    EXPECT_EQ(tweens.Kill("42Deactivate"), 1);
    // Starts at frame 6 and takes 0.2 s, or 12 frames, so it completes on frame 18.
    Fade(1.0f, 0.2).SetId("42Activate").OnComplete(Note("activate"));
    Step(30);
    EXPECT_EQ(journal, Journal{"activate@18"});
    EXPECT_FALSE(tweens.IsTweening("42Deactivate"));
    EXPECT_EQ(panel->alpha, 1.0f);
}

TEST_F(TweenManagerTest, KillByTargetReachesEveryTweenOnItAndNoOther) {
    Fade(0.0f, 0.5).OnComplete(Note("fade"));
    // The target is just an address to match on, so a plain float will do for a tween that must
    // survive the kill.
    tweens.DelayedCall(0.3, Note("other")).SetTarget(&value);
    tweens.To<float>(Get(), Set(), 5.0f, 0.5).SetTarget(panel).OnComplete(Note("second"));
    Step(5);
    EXPECT_TRUE(tweens.IsTweeningTarget(panel));
    EXPECT_EQ(tweens.TweensOf(panel).size(), 2u);
    // The count covers the fade, whose target was set by ToProperty, and the tween tagged by
    // SetTarget.
    EXPECT_EQ(tweens.KillTarget(panel), 2);
    Step(60);
    EXPECT_EQ(journal, Journal{"other@18"});
    EXPECT_FALSE(tweens.IsTweeningTarget(panel));
}

TEST_F(TweenManagerTest, KillByTargetWithCompleteLeavesTheEndValues) {
    Fade(0.25f, 0.5).OnComplete(Note("fade"));
    Step(3);
    // The second argument completes before killing: the end value is written and OnComplete runs
    // now, on frame 3 instead of 30.
    tweens.KillTarget(panel, true);
    EXPECT_EQ(panel->alpha, 0.25f);
    EXPECT_EQ(journal, Journal{"fade@3"});
}

TEST_F(TweenManagerTest, IntIdsAndPlayingState) {
    auto pulse = Fade(0.5f, 0.5).SetId(7).SetLoops(-1, engine::LoopType::Yoyo);
    EXPECT_TRUE(tweens.IsTweening(7));
    pulse.Pause();
    EXPECT_TRUE(tweens.IsTweening(7));
    // The second argument asks for tweens that are playing. The paused one still exists, so the
    // plain query above finds it.
    EXPECT_FALSE(tweens.IsTweening(7, true));
    EXPECT_EQ(tweens.Kill(8), 0);
    EXPECT_EQ(tweens.Kill(7), 1);
    EXPECT_FALSE(tweens.IsTweening(7));
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(TweenManagerTest, ActionsByIdAndTarget) {
    // Auto-kill is off because Complete would otherwise remove the tween and leave Restart nothing
    // to find.
    FloatTo(1.0f, 0.5).SetId("slide").SetAutoKill(false);
    EXPECT_EQ(tweens.Pause("slide"), 1);
    Step(10);
    EXPECT_EQ(value, 0.0f);
    tweens.Play("slide");
    Step(10);
    EXPECT_NEAR(value, 1.0f / 3.0f, 1e-5);
    tweens.Complete("slide");
    EXPECT_EQ(value, 1.0f);
    tweens.Restart("slide");
    EXPECT_EQ(value, 0.0f);
    Fade(0.0f, 0.5);
    tweens.PauseTarget(panel);
    Step(5);
    EXPECT_EQ(panel->alpha, 1.0f);
    tweens.PlayTarget(panel);
    // Completes right after being resumed, with no step between, so the end value is written by
    // the call itself.
    tweens.CompleteTarget(panel);
    EXPECT_EQ(panel->alpha, 0.0f);
}

// The setter counts its writes, because a stopped value alone could not show whether the tween
// still wrote to the destroyed panel. Neither OnComplete nor OnKill runs when the target goes
// away, unlike a kill by hand, which does run OnKill.
TEST_F(TweenManagerTest, ADestroyedTargetKillsItsTweenWithoutCallbacks) {
    int writes = 0;
    tweens
        .To<float>([&] { return panel->alpha; },
                   [&](const float& a) {
                       ++writes;
                       panel->alpha = a;
                   },
                   0.0f, 1.0)
        .SetTarget(panel)
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    Step(5);
    engine::Object::Destroy(panel->GetGameObject());
    Step(1);  // the object goes at the end of this frame
    const int before = writes;
    // 90 steps go well past the 1 s length, so a tween still alive would have raised the count.
    Step(90);
    EXPECT_EQ(writes, before);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenManagerTest, DelayedCalls) {
    tweens.DelayedCall(0.5, Note("half"));
    tweens.DelayedCall(0.0, Note("now"));
    auto cancelled = tweens.DelayedCall(0.25, Note("cancelled"));
    tweens.DelayedCall(0.5, Note("unscaled"), true);
    // Half speed makes 0.5 scaled seconds last 60 frames, while the call made with true ignores
    // the scale and comes on frame 30.
    world.GetClock().SetTimeScale(0.5);
    Step(10);
    // Frame 10 is before the cancelled call is due: at half speed its 0.25 s would end on frame
    // 30.
    cancelled.Kill();
    Step(60);
    EXPECT_EQ(journal, (Journal{"now@1", "unscaled@30", "half@60"}));
}

// A continuation handed to a delayed call must not reach into its owner once the owner is gone.
TEST_F(TweenManagerTest, ADelayedCallWhoseOwnerIsDestroyedIsDropped) {
    auto* kept = engine::GameObject::Create("kept")->AddComponent<Panel>();
    auto* gone = engine::GameObject::Create("gone")->AddComponent<Panel>();
    // The second argument is the owner, which may be a component or an object. Destroying the
    // object drops both kinds of call.
    tweens.DelayedCall(0.5, *kept, Note("kept"));
    tweens.DelayedCall(0.5, *gone, Note("gone"));
    tweens.DelayedCall(0.5, *gone->GetGameObject(), Note("object gone"));
    Step(10);
    engine::Object::DestroyImmediate(gone->GetGameObject());
    Step(60);
    EXPECT_EQ(journal, Journal{"kept@30"});
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenManagerTest, KillAllAndCallbacksThatMakeTweens) {
    // The callback creates a tween while the manager is going through its tweens, so that pass has
    // to cope with an addition.
    FloatTo(1.0f, 0.5).OnComplete([&] {
        journal.push_back("first");
        FloatTo(0.0f, 0.0).OnComplete(Note("chained"));
    });
    Step(30);
    EXPECT_EQ(journal, Journal{"first"});  // made during the pass: runs in the next one
    Step(1);
    EXPECT_EQ(journal, (Journal{"first", "chained@31"}));
    FloatTo(1.0f, 1.0).OnComplete(Note("x"));
    tweens.DelayedCall(1.0, Note("y"));
    EXPECT_EQ(tweens.KillAll(), 2);
    Step(90);
    // Still the two entries from before: neither the killed tween nor the killed delayed call
    // added one.
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(TweenManagerTest, ShakeDrawsRepeatFromTheSeed) {
    // Each run has its own world and manager, so the seed is the sole difference between them. The
    // 30 steps cover the whole 0.5 s shake and compare every value, not just the last.
    auto run = [](std::uint32_t seed) {
        engine::World w;
        auto& manager = engine::TweenManager::Of(w);
        manager.SetRandomSeed(seed);
        float v = 0.0f;
        std::vector<float> seen;
        manager.Shake<float>([&] { return v; }, [&](const float& x) { v = x; }, 0.5, 1.0f, 10, 90.0, false);
        for (int i = 0; i < 30; ++i) {
            w.Step();
            seen.push_back(v);
        }
        return seen;
    };
    EXPECT_EQ(run(3), run(3));
    EXPECT_NE(run(3), run(4));
}

}  // namespace
