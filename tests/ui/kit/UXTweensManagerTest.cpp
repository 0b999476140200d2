/*
 * Checks that the static accessor finds the manager placed in the scene, and that its getters
 * return the expected easing types and durations.
 */
#include "ui/kit/UXTweensManager.h"

#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/GameObject.h"

namespace {

using Kestrelwood::Common::ManagerFactory;
using Kestrelwood::Common::UXTweensManager;

class KitUXTweensManagerTest : public testsupport::WorldTest {
public:
    // Runs before the base destructor, so the factory is emptied while the fixture's world still
    // exists and hands no stale manager to the next test.
    ~KitUXTweensManagerTest() override { ManagerFactory::Refresh(); }
};

TEST_F(KitUXTweensManagerTest, InstanceIsTheSceneManagerAndHoldsThePageTimings) {
    // Starts from an empty factory; a manager left by an earlier test would make the null check
    // fail.
    ManagerFactory::Refresh();
    EXPECT_EQ(UXTweensManager::instance(), nullptr);
    auto* manager = engine::GameObject::Create("UX")->AddComponent<UXTweensManager>();
    EXPECT_EQ(UXTweensManager::instance(), manager);

    EXPECT_EQ(manager->pageOpactiyAnimLTT(), engine::Ease::InOutExpo);
    EXPECT_EQ(manager->listObjTweenType(), engine::Ease::Linear);
    struct Case {
        const char* name;
        float seconds;
        float expected;
    };
    const Case durations[] = {
        {"pageSlideInLTDur", manager->pageSlideInLTDur(), 0.3f},
        {"listObjTweenLTDur", manager->listObjTweenLTDur(), 0.3f},
        {"objTweenLTDur", manager->objTweenLTDur(), 0.4f},
        {"nextObjLTDelay", manager->nextObjLTDelay(), 0.1f},
        {"pageOpactiyAnimLTDur", manager->pageOpactiyAnimLTDur(), 0.3f},
        {"winningPlayerScaleAnimLTDur", manager->winningPlayerScaleAnimLTDur(), 0.3f},
    };
    for (const Case& c : durations) EXPECT_FLOAT_EQ(c.seconds, c.expected) << c.name;
    // Comparing addresses proves the getter returns a reference to the field, not a copy.
    EXPECT_EQ(&manager->objTweenAnimLTT(), &manager->_objTweenAnimLTT);
}

}  // namespace
