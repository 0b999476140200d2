/*
 * Counts the collections that BasicGC makes while frames are stepped with the game's time scale at
 * zero, and checks that an interval of zero turns them off.
 */
#include "ui/kit/BasicGC.h"

#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

using Kestrelwood::Common::BasicGC;

class KitBasicGCTest : public testsupport::WorldTest {};

TEST_F(KitBasicGCTest, CollectsOncePerIntervalOfUnscaledTimeAndLeavesAutomaticCollectionOff) {
    auto* gc = engine::GameObject::Create("GC")->AddComponent<BasicGC>();
    gc->_gcInterval = 2;
    // The counter is static and may already hold collections from before, so the checks compare
    // with this value.
    const int before = BasicGC::Collections();
    engine::Time::SetTimeScale(0);  // unscaled time still runs
    Step(60);
    EXPECT_EQ(BasicGC::Collections(), before);
    // At 60 frames a second, 60 frames are 1 s, short of the interval of 2 s, and 125 are about
    // 2.08 s, just past it. The 120 that follow pass 4 s.
    Step(65);
    EXPECT_EQ(BasicGC::Collections(), before + 1);
    Step(120);
    EXPECT_EQ(BasicGC::Collections(), before + 2);
    EXPECT_FALSE(BasicGC::AutomaticCollection());
    // The time scale is global, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1);
    BasicGC::SetActiveGC(true);
    EXPECT_TRUE(BasicGC::AutomaticCollection());
}

TEST_F(KitBasicGCTest, AZeroIntervalNeverCollects) {
    auto* gc = engine::GameObject::Create("GC")->AddComponent<BasicGC>();
    gc->_gcInterval = 0;
    const int before = BasicGC::Collections();
    Step(60 * 60);
    EXPECT_EQ(BasicGC::Collections(), before);
}

}  // namespace
