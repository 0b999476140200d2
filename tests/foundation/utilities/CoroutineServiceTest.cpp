/*
 * Follows the shared coroutine runner through its life: it is made on demand, returned again while
 * it exists, and replaced after its object is destroyed.
 */
#include "foundation/utilities/CoroutineService.h"

#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"

namespace {

// Never ends by itself. It writes through the caller's reference, so it must be stopped before
// that variable goes away.
engine::Routine CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_await engine::Wait::NextFrame();
    }
}

class CoroutineServiceTest : public testsupport::WorldTest {};

TEST_F(CoroutineServiceTest, TheSharedRunnerRunsAndStopsRoutinesAndIsMadeAgainWhenGone) {
    CoroutineService* shared = CoroutineService::GetGenericInstance();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->GetGameObject()->Name(), CoroutineService::kObjectName);
    EXPECT_EQ(CoroutineService::GetGenericInstance(), shared);
    EXPECT_NE(CoroutineService::GetNewInstance(), shared);

    int frames = 0;
    ICoroutineService& service = *shared;
    const auto routine = service.StartCoroutine(CountFrames(frames));
    Step(3);
    const int counted = frames;
    // At least 3, because the routine may also run once at the start, before the first step.
    EXPECT_GE(counted, 3);
    service.StopCoroutine(routine);
    Step(3);
    EXPECT_EQ(frames, counted);

    engine::GameObject::DestroyImmediate(shared->GetGameObject());
    CoroutineService* again = CoroutineService::GetGenericInstance();
    // The pointer is not compared with the old one, as a new object may get the same address.
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->GetGameObject()->ActiveSelf());
}

}  // namespace
