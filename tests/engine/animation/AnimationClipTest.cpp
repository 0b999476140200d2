/*
 * Checks clips and tracks as plain values, mostly with tables of times and expected results. The
 * clip tests cover how a length is derived, how a running time maps to a time within the clip, and
 * which events an interval passes. The track test needs a live object tree, since a track finds
 * its target by name below a root transform and writes the pose there.
 */
#include "engine/animation/AnimationClip.h"

#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

TEST(AnimationClipTest, LengthComesFromTheLastKeyOrEventUnlessGiven) {
    const AnimationClip keyed(
        "a", {AnimationTrack::Position("", {{0, {}}, {0.8, {}}}), AnimationTrack::Rotation("x", {{1.2, 0.0f}})});
    // The rotation key at 1.2 is later than the position track's last key at 0.8, so the longest
    // track decides.
    EXPECT_DOUBLE_EQ(keyed.Length(), 1.2);
    const AnimationClip evented("b", {}, false, 0.0, {{2.0, "late"}});
    EXPECT_DOUBLE_EQ(evented.Length(), 2.0);
    const AnimationClip given("c", {AnimationTrack::Position("", {{0, {}}, {0.8, {}}})}, true, 3.0);
    EXPECT_DOUBLE_EQ(given.Length(), 3.0);
}

TEST(AnimationClipTest, LocalTimeWrapsLoopsAndHoldsTheEndOtherwise) {
    const AnimationClip loop("l", {}, true, 2.0);
    const AnimationClip held("h", {}, false, 2.0);
    struct Case {
        double time;
        double looped;
        double clamped;
    };
    // At exactly 2.0 the two clips part: the loop is already at 0 of its next pass, while the held
    // clip stays at its end. 4.5 is two passes of 2 s plus 0.5. Times before the start give 0 for
    // both.
    const Case cases[] = {{-1.0, 0.0, 0.0}, {0.5, 0.5, 0.5}, {2.0, 0.0, 2.0}, {4.5, 0.5, 2.0}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(loop.LocalTime(c.time), c.looped) << c.time;
        EXPECT_DOUBLE_EQ(held.LocalTime(c.time), c.clamped) << c.time;
    }
}

TEST(AnimationClipTest, EventsPassedCountEachPassOnceWithoutDoubles) {
    const std::vector<AnimationClip::ClipEvent> events = {{0.0, "start"}, {0.5, "mid"}, {1.0, "end"}};
    const AnimationClip loop("l", {}, true, 1.0, events);
    const AnimationClip held("h", {}, false, 1.0, events);
    struct Case {
        const AnimationClip* clip;
        double from;
        double to;
        std::vector<std::string> expected;
    };
    // An interval leaves out its start and includes its end, so back-to-back calls such as 0..0.5
    // and 0.5..3 report "mid" once. A start below zero is how the event at 0 gets included.
    const Case cases[] = {
        {&held, -1.0, 0.0, {"start"}},
        {&held, 0.0, 0.5, {"mid"}},
        {&held, 0.5, 3.0, {"end"}},
        {&held, 1.0, 3.0, {}},
        {&loop, -1.0, 0.25, {"start"}},
        {&loop, 0.25, 1.0, {"mid", "end", "start"}},  // the end of pass 0 and the start of pass 1 share the moment
        {&loop, 1.0, 2.6, {"mid", "end", "start", "mid"}},
        {&loop, 0.6, 0.6, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> passed;
        c.clip->EventsPassed(c.from, c.to, passed);
        EXPECT_EQ(passed, c.expected) << c.clip->Name() << " " << c.from << ".." << c.to;
    }
}

class AnimationTrackTest : public testsupport::WorldTest {};

TEST_F(AnimationTrackTest, KeysInterpolateBetweenAndHoldOutside) {
    auto* root = GameObject::Create("root");
    auto* arm = GameObject::Create("arm", root->GetTransform());
    // Keys given out of order are sorted.
    const AnimationTrack track =
        AnimationTrack::Position("arm", {{1.0, {2, 0, 0}}, {0.0, {0, 0, 0}}, {2.0, {2, 4, 0}}});
    struct Case {
        double time;
        Vector3 expected;
    };
    // At 1.5 the track is halfway between {2,0,0} and {2,4,0}, giving {2,2,0}. Before the first
    // key and after the last, the nearest key's value holds.
    const Case cases[] = {{-0.5, {0, 0, 0}}, {0.5, {1, 0, 0}}, {1.0, {2, 0, 0}}, {1.5, {2, 2, 0}}, {9.0, {2, 4, 0}}};
    for (const Case& c : cases) {
        ASSERT_TRUE(track.Apply(*root->GetTransform(), c.time, nullptr));
        EXPECT_EQ(arm->GetTransform()->LocalPosition(), c.expected) << c.time;
    }
    // The root has no child called "leg", so there is nothing to write to and Apply returns false.
    EXPECT_FALSE(AnimationTrack::Position("leg", {{0, {}}}).Apply(*root->GetTransform(), 0.0, nullptr));
}

}  // namespace
}  // namespace engine
