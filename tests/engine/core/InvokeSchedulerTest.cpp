/*
 * Tests delayed and repeating calls that a component schedules under a name. Note tags each entry
 * with the frame it ran on, so comparing the log checks order and timing together. Expected frames
 * follow from 60 frames per second: 0.25 s falls due on frame 15.
 */
#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/GameObject.h"

namespace {

class Host : public engine::Component {};

class InvokeSchedulerTest : public testsupport::WorldTest {
protected:
    Host* host = engine::GameObject::Create("host")->AddComponent<Host>();
    std::vector<std::string> log;
    void Note(std::string what) { log.push_back(what + "@" + std::to_string(Frame())); }
};

TEST_F(InvokeSchedulerTest, RunsOnTheFrameItFallsDueInDueOrder) {
    host->Invoke("Late", 0.5, [&] { Note("late"); });
    host->Invoke("Early", 0.25, [&] { Note("early"); });
    // A delay of 0 does not run on the spot but in the next frame, hence frame 1.
    host->Invoke("Now", 0, [&] { Note("now"); });
    Step(40);
    EXPECT_EQ(log, (std::vector<std::string>{"now@1", "early@15", "late@30"}));
}

TEST_F(InvokeSchedulerTest, CancelByNameLeavesTheOthers) {
    host->Invoke("A", 0.1, [&] { Note("a"); });
    host->Invoke("B", 0.1, [&] { Note("b"); });
    host->Invoke("A", 0.2, [&] { Note("a2"); });
    EXPECT_TRUE(host->IsInvoking("A"));
    // Removes both calls named A, including the one due later at 0.2 s.
    host->CancelInvoke("A");
    EXPECT_FALSE(host->IsInvoking("A"));
    EXPECT_TRUE(host->IsInvoking());
    Step(20);
    EXPECT_EQ(log, (std::vector<std::string>{"b@6"}));
    EXPECT_FALSE(host->IsInvoking());
}

TEST_F(InvokeSchedulerTest, RepeatingCallUntilCancelled) {
    host->InvokeRepeating("Tick", 1.0, 0.5, [&] { Note("tick"); });
    Step(120);
    host->CancelInvoke();
    Step(120);
    // The first call comes after 1.0 s and the rest every 30 frames; cancelling after frame 120
    // still leaves that frame's tick in the log.
    EXPECT_EQ(log, (std::vector<std::string>{"tick@60", "tick@90", "tick@120"}));
}

TEST_F(InvokeSchedulerTest, ACallMayCancelOrScheduleOthers) {
    host->Invoke("First", 0.1, [&] {
        Note("first");
        host->CancelInvoke("Second");
        // Scheduled during frame 6, the call waits for frame 7 despite its zero delay.
        host->Invoke("Third", 0, [&] { Note("third"); });
    });
    host->Invoke("Second", 0.1, [&] { Note("second"); });
    Step(10);
    EXPECT_EQ(log, (std::vector<std::string>{"first@6", "third@7"}));
}

TEST_F(InvokeSchedulerTest, DroppedWhenTheComponentIsDestroyedNotWhenDisabled) {
    host->Invoke("WhileDisabled", 0.1, [&] { Note("disabled"); });
    host->SetEnabled(false);
    Step(6);
    host->Invoke("AfterDestroy", 0.1, [&] { Note("never"); });
    engine::Object::Destroy(host->GetGameObject());
    Step(20);
    EXPECT_EQ(log, (std::vector<std::string>{"disabled@6"}));
    EXPECT_EQ(world.Invokes().PendingCount(), 0u);
}

TEST_F(InvokeSchedulerTest, ScaledTimeHoldsInvokesAtTimeScaleZero) {
    world.GetClock().SetTimeScale(0);
    host->Invoke("Held", 0.1, [&] { Note("held"); });
    Step(100);
    EXPECT_TRUE(log.empty());
    world.GetClock().SetTimeScale(1);
    Step(6);
    // Frames go on counting while scaled time stands still: 100 held frames plus 6 at normal speed
    // give 106.
    EXPECT_EQ(log, (std::vector<std::string>{"held@106"}));
}

}  // namespace
