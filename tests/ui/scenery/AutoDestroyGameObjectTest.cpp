/*
 * Checks a timer component that, half a second after its object becomes active, either hides or
 * destroys something. The table-driven test runs both the plain component, which acts on its own
 * object, and selfDestroy, whose destroying form takes the root as well. The second test shows
 * that activating a hidden object starts the countdown afresh. Time passes through Step(), at 60
 * frames to the simulated second.
 */
#include "ui/scenery/AutoDestroyGameObject.h"

#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/scenery/selfDestroy.h"

namespace {

class AutoDestroyGameObjectTest : public testsupport::WorldTest {};

// A child carrying the component under a root, after half a second.
TEST_F(AutoDestroyGameObjectTest, TimedRemovalHidesOrDestroysItsObjectOrTheWholeHierarchy) {
    struct Case {
        const char* what;
        bool whole;  // selfDestroy
        bool shouldDisable;
        bool rootAlive, childAlive, childActive;
    };
    const Case kCases[] = {
        {"AutoDestroyGameObject hides", false, true, true, true, false},
        {"AutoDestroyGameObject destroys its object", false, false, true, false, false},
        {"selfDestroy hides", true, true, true, true, false},
        {"selfDestroy destroys from the root", true, false, false, false, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        engine::Ref<engine::GameObject> root = engine::GameObject::Create("Root");
        engine::Ref<engine::GameObject> child = engine::GameObject::Create("Child", root->GetTransform());
        // The child is inactive while the component is added, so shouldDisable is already set when
        // activation starts the countdown.
        child->SetActive(false);
        AutoDestroyGameObject* timer =
            c.whole ? child->AddComponent<selfDestroy>() : child->AddComponent<AutoDestroyGameObject>();
        timer->shouldDisable = c.shouldDisable;
        child->SetActive(true);
        // 24 frames are 0.4 s, short of the half second; the 12 that follow bring it to 0.6 s.
        Step(24);
        EXPECT_TRUE(root && child && child->ActiveSelf()) << "not before its time";
        Step(12);
        // A Ref tests false once its object is destroyed, so both handles can still be asked after
        // the hierarchy has gone.
        EXPECT_EQ(static_cast<bool>(root), c.rootAlive);
        EXPECT_EQ(static_cast<bool>(child), c.childAlive);
        if (child) {
            EXPECT_EQ(child->ActiveSelf(), c.childActive);
        }
    }
}

TEST_F(AutoDestroyGameObjectTest, ReenablingAHiddenObjectRunsTheTimerAgain) {
    auto* object = engine::GameObject::Create("Blink");
    object->SetActive(false);
    object->AddComponent<AutoDestroyGameObject>()->shouldDisable = true;
    object->SetActive(true);
    Step(36);
    ASSERT_FALSE(object->ActiveSelf());
    object->SetActive(true);
    Step(24);
    EXPECT_TRUE(object->ActiveSelf());
    Step(12);
    EXPECT_FALSE(object->ActiveSelf());
}

}  // namespace
