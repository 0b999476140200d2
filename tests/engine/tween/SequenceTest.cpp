/*
 * Builds sequences of tweens, pauses and callbacks and checks on which frame each part runs and
 * what value it leaves. Callbacks write "name@frame" into the fixture's journal, so one comparison
 * covers both order and timing. Steps last 1/60 s. Later tests cover looping, pausing, killing,
 * completing, nesting and children whose target is destroyed.
 */
#include <gtest/gtest.h>

#include <limits>

#include "LogCapture.h"
#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

using engine::Ease;
using engine::LoopType;
using tweentest::TweenFixture;

class SequenceTest : public TweenFixture {
protected:
    float other = 0.0f;
    // Drives a second float, so that two tweens can overlap in a sequence without writing over
    // each other.
    engine::TweenHandle OtherTo(float end, double duration) {
        return tweens.To<float>([this] { return other; }, [this](const float& v) { other = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
};

TEST_F(SequenceTest, TimelineFiresEachStepOnItsFrame) {
    auto seq = tweens.CreateSequence();
    seq.OnStart(Note("seq.start")).OnStepComplete(Note("seq.step")).OnComplete(Note("seq.done"));
    seq.AppendCallback(Note("first"));
    seq.Append(FloatTo(1.0f, 0.25).OnStart(Note("a.start")).OnComplete(Note("a.done")));
    // Join starts together with the tween appended before it, at 0, and its 0.5 s moves the
    // sequence's end from 0.25 to 0.5. The pause below therefore ends at 0.75 s, frame 45.
    seq.Join(OtherTo(2.0f, 0.5).OnComplete(Note("b.done")));
    seq.AppendInterval(0.25);
    seq.AppendCallback(Note("after-pause"));
    // Insert takes an absolute time and leaves the end alone: 0.1 s is frame 6. The tween has no
    // length, so it completes on the frame it is reached.
    seq.Insert(0.1, tweens.To<float>(Get(), Set(), 0.0f, 0.0).OnComplete(Note("zero.done")));
    seq.Append(FloatTo(7.0f, 0.0).OnComplete(Note("last.done")));
    Step(60);
    // Sequence time t falls on frame 60 t.
    EXPECT_EQ(journal, (Journal{"seq.start@1", "first@1", "a.start@1", "zero.done@6", "a.done@15", "b.done@30",
                                "after-pause@45", "last.done@45", "seq.step@45", "seq.done@45"}));
    EXPECT_EQ(value, 7.0f);
    EXPECT_EQ(other, 2.0f);
}

TEST_F(SequenceTest, TimesThatAreNotNumbersCountAsZeroAndKeepTheRestOfTheTimeline) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    testsupport::LogCapture log;
    auto seq = tweens.CreateSequence();
    seq.OnComplete(Note("seq.done"));
    seq.Append(FloatTo(1.0f, 0.25).OnComplete(Note("a.done")));
    seq.AppendInterval(nan);
    seq.PrependInterval(nan);
    // Placed at 0 instead of NaN, this tween runs 0 .. 0.5 and sets the end of the sequence at
    // frame 30.
    seq.Insert(nan, OtherTo(2.0f, 0.5).OnComplete(Note("b.done")));
    seq.InsertCallback(nan, Note("call"));
    Step(40);
    EXPECT_EQ(journal, (Journal{"call@1", "a.done@15", "b.done@30", "seq.done@30"}));
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(other, 2.0f);
    // One line for each of the four calls given a NaN.
    EXPECT_EQ(log.Lines().size(), 4u);
}

TEST_F(SequenceTest, JoinInsertAndPrependPlaceOnTheTimeline) {
    auto seq = tweens.CreateSequence();
    seq.Append(FloatTo(1.0f, 0.5));       // 0 .. 0.5
    seq.Join(OtherTo(1.0f, 0.25));        // 0 .. 0.25
    seq.Insert(1.0, FloatTo(0.0f, 0.5));  // 1.0 .. 1.5
    seq.PrependInterval(0.5);             // everything half a second later
    // Added after the prepend, so it is not shifted: 0.75 s is frame 45.
    seq.InsertCallback(0.75, Note("cb"));
    // The inserted tween ends at 1.5 s, plus the half second in front.
    EXPECT_DOUBLE_EQ(seq.Duration(), 2.0);
    Step(30);
    EXPECT_EQ(value, 0.0f);
    Step(15);
    EXPECT_NEAR(other, 1.0f, 1e-5);
    EXPECT_NEAR(value, 0.5f, 1e-5);
    EXPECT_EQ(journal, Journal{"cb@45"});
    Step(45);
    EXPECT_EQ(value, 1.0f);  // the inserted tween has not begun yet
    Step(15);
    // The inserted tween runs 1.5 .. 2.0 by now and takes its start value when it begins, so at
    // frame 105 it is halfway from 1 to 0.
    EXPECT_NEAR(value, 0.5f, 1e-5);
    Step(15);
    EXPECT_EQ(value, 0.0f);
}

TEST_F(SequenceTest, PrependPushesTheRestLater) {
    auto seq = tweens.CreateSequence();
    seq.Append(FloatTo(1.0f, 0.5).OnStart(Note("second")));
    seq.Prepend(OtherTo(1.0f, 0.25).OnStart(Note("first")));
    Step(30);
    // The prepended tween fills frames 1 to 15. The one behind it starts on the first step that
    // goes past 0.25 s, which is frame 16.
    EXPECT_EQ(journal, (Journal{"first@1", "second@16"}));
}

TEST_F(SequenceTest, ZeroLengthStepsWithIncrementalLoopsMakeAStepwiseSpin) {
    // Turn by -45 at once, each loop after 0.1 s, adding to the last one, without end.
    auto seq = tweens.CreateSequence();
    seq.Append(FloatTo(-45.0f, 0.0).SetRelative());
    seq.SetLoops(-1, LoopType::Incremental).SetLoopDelay(0.1).OnStepComplete(Note("step"));
    // The 0.1 s delay is 6 frames and holds back the first turn too, so after 5 frames nothing has
    // moved.
    Step(5);
    EXPECT_EQ(value, 0.0f);
    Step(1);
    EXPECT_EQ(value, -45.0f);
    Step(6);
    EXPECT_EQ(value, -90.0f);
    // 5 + 1 + 6 + 48 = 60 frames make ten loops of 6, hence -450 and ten journal entries.
    Step(48);
    EXPECT_EQ(value, -450.0f);
    EXPECT_EQ(journal.size(), 10u);
    EXPECT_EQ(journal.front(), "step@6");
}

TEST_F(SequenceTest, RestartLoopsRewindTheirTweens) {
    auto seq = tweens.CreateSequence();
    seq.Append(FloatTo(1.0f, 0.25));
    seq.Append(FloatTo(3.0f, 0.25));
    seq.SetLoops(2, LoopType::Restart);
    Step(30);
    EXPECT_EQ(value, 3.0f);
    // Frame 31 is the first step of the second loop. The first tween has to run from its original
    // start of 0 again, not from the 3 the last loop left, and is 1 of 15 frames in.
    Step(1);
    EXPECT_NEAR(value, 1.0f / 15.0f, 1e-5);  // back at the start of the first tween
    Step(29);
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(SequenceTest, YoyoLoopsPlayBackAndRunCallbacksOnBothPasses) {
    auto seq = tweens.CreateSequence();
    seq.Append(FloatTo(1.0f, 0.5));
    seq.InsertCallback(0.25, Note("mid"));
    seq.SetLoops(2, LoopType::Yoyo).OnComplete(Note("done"));
    // The loop turns round at frame 30, so frame 45 is at 0.25 s of the timeline again, this time
    // going backwards. That is where the callback runs a second time.
    Step(45);
    EXPECT_NEAR(value, 0.5f, 1e-5);
    Step(15);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(journal, (Journal{"mid@15", "mid@45", "done@60"}));
}

TEST_F(SequenceTest, PauseFromItsOwnFirstStepAndResumeLater) {
    auto seq = tweens.CreateSequence();
    // Pausing from inside the sequence's own update: the step under way still applies, giving
    // 1/30, and the next 19 change nothing.
    seq.Append(FloatTo(1.0f, 0.5).OnStart([&] { seq.Pause(); }));
    seq.Append(FloatTo(2.0f, 0.5));
    Step(20);
    EXPECT_NEAR(value, 1.0f / 30.0f, 1e-5);
    seq.Play();
    // One frame was played before the pause, so 59 are left of the 60.
    Step(59);
    EXPECT_EQ(value, 2.0f);
}

TEST_F(SequenceTest, KillCancelsItsPendingCallbacksAndTweens) {
    auto seq = tweens.CreateSequence();
    seq.Append(FloatTo(1.0f, 0.5).OnComplete(Note("nested.done")));
    seq.AppendCallback(Note("callback"));
    seq.OnComplete(Note("done"));
    Step(10);
    seq.Kill();
    const float reached = value;
    Step(60);
    EXPECT_EQ(value, reached);
    // Kill skips the completion callbacks as well, both the nested tween's and the sequence's own.
    EXPECT_TRUE(journal.empty());
}

TEST_F(SequenceTest, CompleteRunsWhatIsLeftInOrder) {
    auto seq = tweens.CreateSequence();
    seq.Append(FloatTo(1.0f, 0.5).OnComplete(Note("nested.done")));
    seq.AppendCallback(Note("callback"));
    seq.OnComplete(Note("done"));
    Step(2);
    seq.Complete();
    EXPECT_EQ(value, 1.0f);
    // Everything is stamped with frame 2, as Complete runs the rest within the call and does not
    // wait for the next step.
    EXPECT_EQ(journal, (Journal{"nested.done@2", "callback@2", "done@2"}));
}

TEST_F(SequenceTest, NestedTweensAreNoLongerControlledOnTheirOwn) {
    auto inner = FloatTo(1.0f, 0.5).SetLoops(-1);
    auto seq = tweens.CreateSequence();
    seq.Append(inner);
    EXPECT_EQ(seq.Duration(), 0.5);  // endless loops inside a sequence play once
    // Once appended, the tween follows the sequence's clock, so pausing it through its old handle
    // has no effect.
    inner.Pause();
    Step(30);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    // A sequence cannot take a tween twice or one that has started.
    auto started = OtherTo(1.0f, 1.0);
    // One step makes the tween count as started, which is the reason Append turns it down below
    // and the duration stays 0.
    Step();
    auto second = tweens.CreateSequence();
    second.Append(started);
    EXPECT_EQ(second.Duration(), 0.0);
}

TEST_F(SequenceTest, SequencesNestAndDelayedChildrenCountTheirDelay) {
    auto inner = tweens.CreateSequence();
    inner.Append(FloatTo(1.0f, 0.25).SetDelay(0.25).OnStart(Note("inner.start")));
    auto outer = tweens.CreateSequence();
    outer.AppendInterval(0.25);
    outer.Append(inner);
    outer.AppendCallback(Note("end"));
    // The outer pause of 0.25, then the child's delay of 0.25 and its run of 0.25. The child's
    // tween thus starts at 0.5 s, frame 30.
    EXPECT_DOUBLE_EQ(outer.Duration(), 0.75);
    Step(45);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(journal, (Journal{"inner.start@30", "end@45"}));
}

TEST_F(SequenceTest, AChildWhoseTargetDiesIsSkipped) {
    auto* object = engine::GameObject::Create("target");
    auto seq = tweens.CreateSequence();
    seq.Append(FloatTo(1.0f, 0.5).SetTarget(object->GetTransform()));
    seq.Join(OtherTo(1.0f, 0.5));
    seq.OnComplete(Note("done"));
    Step(10);
    engine::Object::Destroy(object);
    Step(1);
    // Read one step after Destroy, so the test does not demand that the child stops on the very
    // frame of the call.
    const float frozen = value;
    Step(30);
    EXPECT_EQ(value, frozen);
    EXPECT_EQ(other, 1.0f);
    // The dead child keeps its place on the timeline: the sequence still completes at 0.5 s, not
    // earlier.
    EXPECT_EQ(journal, Journal{"done@30"});
}

}  // namespace
