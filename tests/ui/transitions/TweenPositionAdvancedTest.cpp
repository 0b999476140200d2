/*
 * Checks a position tween whose two ends can each be another object, followed live, or a fixed
 * position. Begin accepts either transforms or plain positions, and Sample then moves the object
 * to a point between the ends as they stand at that moment. The remaining test covers the hooks
 * that copy the current value into an end or back out of it.
 */
#include "ui/transitions/TweenPositionAdvanced.h"

#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

using engine::Vector3;

class TweenPositionAdvancedTest : public testsupport::WorldTest {
public:
    // Sets the world position, and Where reads the world position, so both sides of each
    // comparison use the same space.
    engine::GameObject* At(const char* name, const Vector3& position) {
        auto* object = engine::GameObject::Create(name);
        object->GetTransform()->SetPosition(position);
        return object;
    }
    Vector3 Where(engine::GameObject* object) { return object->GetTransform()->Position(); }
};

TEST_F(TweenPositionAdvancedTest, BetweenTwoMovingObjectsItEndsExactlyOnTheEndObject) {
    auto* mover = At("mover", {0, 0, 0});
    auto* start = At("start", {0, 0, 0});
    auto* end = At("end", {100, 0, 0});
    auto* tween = TweenPositionAdvanced::Begin(*mover, 1.0, start->GetTransform(), end->GetTransform());
    start->GetTransform()->SetPosition({10, 20, 0});
    end->GetTransform()->SetPosition({110, 40, 0});
    tween->Sample(0.5, false);
    // Halfway between the moved objects: x is (10 + 110) / 2 = 60 and y is (20 + 40) / 2 = 30. The
    // positions at the time of Begin would have given 50 and 0.
    EXPECT_EQ(Where(mover), (Vector3{60, 30, 0}));
    // Fractions that are awkward to interpolate, compared exactly: at factor 1 the mover must sit
    // on the end object itself, without a rounding remainder.
    end->GetTransform()->SetPosition({123.25f, -7.5f, 0});
    tween->Sample(1.0, true);
    EXPECT_EQ(Where(mover), (Vector3{123.25f, -7.5f, 0}));
}

TEST_F(TweenPositionAdvancedTest, ItsOwnTransformOrAnAbsoluteFlagGivesAFixedEnd) {
    struct Case {
        const char* what;
        bool ownAsFrom;
        bool absoluteFrom;
        Vector3 expectedStart;
    };
    // The three starts differ from each other, so a mix-up between the ways of choosing one cannot
    // pass unnoticed.
    const Case kCases[] = {
        {"own transform, taken when it begins", true, false, {5, 5, 0}},
        {"absolute flag, the stored position", false, true, {-1, -1, 0}},
        {"another object, its live position", false, false, {30, 0, 0}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        auto* mover = At("mover", {5, 5, 0});
        auto* other = At("other", {0, 0, 0});
        // The component is added before Begin so that its flags are already set, and the checks
        // below rely on Begin using this same component.
        auto* tween = mover->AddComponent<TweenPositionAdvanced>();
        tween->absoluteFrom = c.absoluteFrom;
        tween->fromPosition = {-1, -1, 0};
        tween->toPosition = {50, 50, 0};
        tween->absoluteTo = true;
        // The end transform is null; the absolute flag set above makes the stored toPosition the
        // end.
        TweenPositionAdvanced::Begin(*mover, 1.0, c.ownAsFrom ? mover->GetTransform() : other->GetTransform(), nullptr);
        // Both objects move after Begin. Only the live case may notice: the own transform keeps
        // {5, 5, 0}, and the stored position stays at {-1, -1, 0}.
        mover->GetTransform()->SetPosition({7, 7, 0});
        other->GetTransform()->SetPosition({30, 0, 0});
        EXPECT_EQ(tween->StartPoint(), c.expectedStart);
        tween->Sample(0.0, false);
        EXPECT_EQ(Where(mover), c.expectedStart);
    }
}

TEST_F(TweenPositionAdvancedTest, APositionBeginWithNoDurationEndsAtOnce) {
    auto* mover = At("mover", {0, 0, 0});
    auto* tween = TweenPositionAdvanced::Begin(*mover, 0.0, Vector3{1, 2, 0}, Vector3{8, 9, 0});
    EXPECT_EQ(Where(mover), (Vector3{8, 9, 0}));
    EXPECT_FALSE(tween->Enabled());
}

TEST_F(TweenPositionAdvancedTest, TheValueHooksMoveTheFollowedObjectOrStoreThePosition) {
    auto* mover = At("mover", {4, 4, 0});
    auto* target = At("target", {0, 0, 0});
    auto* tween = mover->AddComponent<TweenPositionAdvanced>();
    tween->from = target->GetTransform();
    // With an object to follow, setting the start moves that object to the mover, not the other
    // way round.
    tween->SetStartToCurrentValue();
    EXPECT_EQ(Where(target), (Vector3{4, 4, 0}));
    // Without an object to follow the end is a stored position.
    tween->SetEndToCurrentValue();
    EXPECT_EQ(tween->toPosition, (Vector3{4, 4, 0}));
    target->GetTransform()->SetPosition({-3, 0, 0});
    // The other direction: the mover jumps to where the followed object stands now, not to the {4,
    // 4, 0} from before.
    tween->SetCurrentValueToStart();
    EXPECT_EQ(Where(mover), (Vector3{-3, 0, 0}));
}

}  // namespace
