/*
 * Checks the component that runs coroutines for code that has no component of its own. The generic
 * runner sits on an object named "GENERIC" in the kept scene and is shared by those who ask for
 * it, while a named runner gets an object of that name. Destroying a runner ends its routines, and
 * the next request for the generic one makes a new object.
 */
#include "services/ad_kit/FabloCoroutine.h"

#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/core/World.h"

namespace {

using brm::coroutines::FabloCoroutine;

// Counts once when it is started, before the first wait, and once in each later frame. The counter
// is held by reference and must outlive the routine.
engine::Routine CountFrames(int& frames) {
    while (true) {
        ++frames;
        co_await engine::Wait::NextFrame();
    }
}

class FabloCoroutineTest : public testsupport::WorldTest {};

TEST_F(FabloCoroutineTest, TheGenericRunnerIsMadeOnceOnAKeptObject) {
    FabloCoroutine* runner = FabloCoroutine::GenericInsance();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->GetGameObject()->Name(), "GENERIC");
    EXPECT_EQ(runner->GetGameObject()->SceneHandle(), engine::World::kKeptSceneHandle);
    EXPECT_EQ(FabloCoroutine::GetGenericInstance(), runner);

    FabloCoroutine* named = FabloCoroutine::GetInstance("Ads");
    EXPECT_NE(named, runner);
    EXPECT_EQ(named->GetGameObject()->Name(), "Ads");
}

TEST_F(FabloCoroutineTest, RunsAndStopsRoutinesForOthers) {
    FabloCoroutine* runner = FabloCoroutine::GenericInsance();
    int first = 0, second = 0;
    engine::Coroutine one = runner->StartCoroutine(CountFrames(first));
    runner->StartCoroutine(CountFrames(second));
    Step(2);
    runner->StopCoroutine(one);
    Step(2);
    // The start counts 1 and two frames bring it to 3. The second routine runs for four frames, so
    // it reaches 1 + 4 = 5.
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 5);
    runner->StopAllCoroutines();
    Step(2);
    EXPECT_EQ(second, 5);
}

TEST_F(FabloCoroutineTest, DestroyTakesTheObjectAndItsRoutinesAway) {
    // A Ref tests false once its object is gone, where a raw pointer would dangle.
    engine::Ref<FabloCoroutine> runner = FabloCoroutine::GenericInsance();
    int frames = 0;
    runner->StartCoroutine(CountFrames(frames));
    runner->Destroy();
    Step();  // gone at the end of this frame
    // Read after the step, because the routine may still count in the frame in which Destroy was
    // called.
    const int counted = frames;
    Step(3);
    EXPECT_EQ(frames, counted);
    EXPECT_FALSE(runner);
    // Looked up before GenericInsance is called again, since that call makes a new "GENERIC"
    // object.
    EXPECT_EQ(engine::GameObject::Find("GENERIC"), nullptr);
    EXPECT_NE(FabloCoroutine::GenericInsance(), nullptr);
    EXPECT_NE(engine::GameObject::Find("GENERIC"), nullptr);
}

}  // namespace
