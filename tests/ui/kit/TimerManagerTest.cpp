/*
 * Drives the timer component through simulated frames and scene-load events, then reads its public
 * fields directly. The clock tests set a start moment and the run flag, step the world and compare
 * whole seconds. The pool test raises the load event by hand, so no scene has to be loaded.
 */
#include "ui/kit/TimerManager.h"

#include <gtest/gtest.h>

#include <chrono>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "ui/scene_loading/AddressableManager.h"

namespace {

using Kestrelwood::Common::TimerManager;
using namespace std::chrono;

class KitTimerManagerTest : public testsupport::WorldTest {};

TEST_F(KitTimerManagerTest, TheClockMovesOnByWholeSecondsOnlyWhileRunning) {
    world.GetClock().SetUtcOffset(1h);
    auto* manager = engine::GameObject::Create("Timers")->AddComponent<TimerManager>();
    manager->_internalDateTime = sys_days{2024y / March / 5} + 10h;
    Step(120);
    EXPECT_EQ(manager->_internalDateTime, sys_days{2024y / March / 5} + 10h);  // not running

    manager->_runTimer = true;
    Step(150);  // 2.5 s of physics steps
    EXPECT_EQ(manager->_internalDateTime, sys_days{2024y / March / 5} + 10h + 2s);
    // The stored moment is UTC and the getter adds the clock's offset: 10:00:02 plus 1 h reads
    // 11:00:02 local.
    EXPECT_EQ(floor<seconds>(manager->GetInternalDateTime()), local_days{2024y / March / 5} + 11h + 2s);
}

TEST_F(KitTimerManagerTest, TheClockKeepsTimeOverALongRun) {
    // Steps that do not add up to a whole second carry their overshoot over.
    constexpr double kFixedSteps[] = {0.02, 0.01, 0.015};
    // With 0.015 s steps, 67 steps make 1.005 s. Dropping that 0.005 s each time would give 119
    // ticks in 8000 steps instead of 120.
    for (double step : kFixedSteps) {
        SCOPED_TRACE(step);
        world.GetClock().SetFixedDeltaTime(step);
        auto* manager = engine::GameObject::Create("Timers")->AddComponent<TimerManager>();
        manager->_internalDateTime = sys_days{2024y / March / 5};
        manager->_runTimer = true;
        Step(120 * 60);  // 120 s of physics steps
        EXPECT_EQ(manager->_internalDateTime, sys_days{2024y / March / 5} + 120s);
        manager->GetGameObject()->SetActive(false);
    }
}

TEST_F(KitTimerManagerTest, ASceneLoadDisposesThePoolWhileEnabled) {
    auto* manager = engine::GameObject::Create("Timers")->AddComponent<TimerManager>();
    auto* idle = engine::GameObject::Create("Idle");
    manager->_countdownTimerPool = std::make_unique<Kestrelwood::Common::Pool::FabloPool>(idle, 4, nullptr);
    manager->_countdownTimerPool->Add(idle);

    AddressableManager::onSceneLoadedEvent.Invoke(engine::Scene{}, engine::LoadSceneMode::Single);
    EXPECT_EQ(manager->_countdownTimerPool, nullptr);
    AddressableManager::onSceneLoadedEvent.Invoke(engine::Scene{}, engine::LoadSceneMode::Single);  // no pool: fine

    // A disabled manager must ignore the event, so the new pool has to survive it.
    manager->SetEnabled(false);
    manager->_countdownTimerPool = std::make_unique<Kestrelwood::Common::Pool::FabloPool>(nullptr, 4, nullptr);
    AddressableManager::onSceneLoadedEvent.Invoke(engine::Scene{}, engine::LoadSceneMode::Single);
    EXPECT_NE(manager->_countdownTimerPool, nullptr);
}

}  // namespace
