/*
 * Checks the component that connects an event or callback field on one object to a method on
 * another. The source and target are set first, and activating the host then makes the binding
 * subscribe; unbinding, disabling or destroying it must take away exactly its own handler. Set-up
 * faults do not throw: they leave the binding unbound, mostly with a log line, and some also
 * disable it. The tests fire the source by hand and count calls on the target.
 */
#include "foundation/binding/EventBinding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BindingTestComponents.h"
#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"

namespace {

using bindingtest::ScoreBoard;

class EventBindingTest : public testsupport::WorldTest {
protected:
    EventBinding* Place(engine::Component* source, const std::string& event, engine::Component* target,
                        const std::string& method) {
        auto* host = engine::GameObject::Create("binding");
        // The host is inactive while the component is added and filled in, so the binding does not
        // start with empty ends. Activating it below does the binding, which is why callers need
        // not call `Bind`.
        host->SetActive(false);
        auto* binding = host->AddComponent<EventBinding>();
        binding->DataSource = ComponentMemberInfo(source, event);
        binding->DataTarget = ComponentMemberInfo(target, method);
        host->SetActive(true);
        return binding;
    }

    ScoreBoard* source = engine::GameObject::Create("source")->AddComponent<ScoreBoard>();
    ScoreBoard* target = engine::GameObject::Create("target")->AddComponent<ScoreBoard>();
};

TEST_F(EventBindingTest, AnEventCallsTheNamedMethodUntilUnbound) {
    EventBinding* binding = Place(source, "OnScored", target, "Refresh");
    EXPECT_TRUE(binding->IsBound());
    source->OnScored.Invoke();
    source->OnScored.Invoke();
    EXPECT_EQ(target->refreshes, 2);

    binding->Unbind();
    EXPECT_FALSE(binding->IsBound());
    source->OnScored.Invoke();
    EXPECT_EQ(target->refreshes, 2);
    // Counting calls is not enough: the event must hold no leftover handler either.
    EXPECT_TRUE(source->OnScored.Empty());
}

TEST_F(EventBindingTest, EventArgumentsReachTheHandler) {
    Place(source, "OnPoints", target, "TakePoints");
    source->OnPoints.Invoke(4);
    source->OnPoints.Invoke(9);
    EXPECT_EQ(target->taken, (std::vector<int>{4, 9}));

    auto* slider = engine::GameObject::Create("slider")->AddComponent<engine::Slider>();
    auto* reader = engine::GameObject::Create("reader")->AddComponent<ScoreBoard>();
    // `TakePoints` takes an int and the slider sends a float. The argument is not converted, so
    // nothing is bound.
    EXPECT_FALSE(Place(slider, "onValueChanged", reader, "TakePoints")->IsBound()) << "float handler wanted";
}

TEST_F(EventBindingTest, ANonPublicHandlerIsNoValidTarget) {
    // Built without `Place`, on an active host, so the ends are set after the component is added
    // and `Bind` must be called by hand.
    auto* binding = engine::GameObject::Create("host")->AddComponent<EventBinding>();
    binding->DataSource = ComponentMemberInfo(source, "OnScored");
    binding->DataTarget = ComponentMemberInfo(target, "Hidden");
    testsupport::LogCapture log;
    binding->Bind();
    // A non-public member does not make the target member valid.
    EXPECT_FALSE(binding->IsBound());
    EXPECT_TRUE(
        log.Contains("Invalid event binding configuration - Source:ScoreBoard.OnScored, Target:ScoreBoard.Hidden"));
}

TEST_F(EventBindingTest, ACallbackFieldRunsTheNewHandlerFirstAndLosesOnlyItOnUnbind) {
    std::vector<std::string> calls;
    // A callback field holds one function, so each binding has to wrap what is already there
    // instead of replacing it.
    source->onReset = [&] { calls.push_back("earlier"); };
    auto* second = engine::GameObject::Create("second")->AddComponent<ScoreBoard>();
    EventBinding* binding = Place(source, "onReset", target, "Refresh");
    // Wraps the field a second time, which puts the first binding in the middle of the chain.
    EventBinding* later = Place(source, "onReset", second, "Refresh");
    EXPECT_TRUE(binding->IsBound());
    source->onReset();
    EXPECT_EQ(target->refreshes, 1);
    EXPECT_EQ(second->refreshes, 1);
    EXPECT_EQ(calls.size(), 1u);

    // Removing the middle link must keep both neighbours. Firing again leaves `target` at 1 while
    // `second` goes to 2 and the earlier callback to 2; once `later` is gone too, only the earlier
    // one rises, to 3.
    binding->Unbind();
    source->onReset();
    EXPECT_EQ(target->refreshes, 1);
    EXPECT_EQ(second->refreshes, 2);
    EXPECT_EQ(calls.size(), 2u);
    later->Unbind();
    source->onReset();
    EXPECT_EQ(second->refreshes, 2);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(EventBindingTest, ASourceThatNamesNoEventOrFieldStaysUnboundSilently) {
    testsupport::LogCapture log;
    // Both are valid public members, so the configuration passes, but neither a property nor a
    // method can raise anything. That counts as nothing to do, not as a fault.
    for (const char* member : {"Label", "Refresh"}) {
        EventBinding* binding = Place(source, member, target, "Refresh");
        EXPECT_FALSE(binding->IsBound()) << member;
        EXPECT_TRUE(binding->Enabled()) << member;
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventBindingTest, SetUpFaultsAreLogged) {
    const struct {
        const char* event;
        const char* method;
        const char* logged;
        bool disabled;
    } cases[] = {
        {"nope", "Refresh", "Invalid event binding configuration - Source:ScoreBoard.nope, Target:ScoreBoard.Refresh",
         false},
        {"OnScored", "points", "Event handler not found: ScoreBoard.points", false},
        {"OnScored", "TakePoints",
         "Event binding failed - Failed to create event handler for ScoreBoard.OnScored (TakePoints)", true},
        {"OnPoints", "Total", "Event binding failed - Failed to create event handler for ScoreBoard.OnPoints (Total)",
         true},
        {"points", "Refresh",
         "Event binding failed - Failed to create event handler for ScoreBoard.points (Refresh) - the field points "
         "holds no callback",
         true},
    };
    // The signatures must fit: `OnScored` passes nothing to the int that `TakePoints` wants, and
    // `OnPoints` passes an int that `Total` does not take. Failing to make a handler disables the
    // binding, while an invalid member or a target that is no method leaves it enabled.
    for (const auto& c : cases) {
        // Opened before `Place`, because activation already tries to bind.
        testsupport::LogCapture log;
        EventBinding* binding = Place(source, c.event, target, c.method);
        binding->Bind();
        EXPECT_FALSE(binding->IsBound()) << c.event;
        EXPECT_TRUE(log.Contains(c.logged)) << c.event << " / " << c.method;
        EXPECT_EQ(binding->Enabled(), !c.disabled) << c.event;
    }
    // The failed attempts above share these boards, so this shows that none left a handler behind.
    source->OnScored.Invoke();
    source->OnPoints.Invoke(1);
    EXPECT_EQ(target->refreshes, 0);
    EXPECT_TRUE(target->taken.empty());
}

TEST_F(EventBindingTest, DisablingUnbindsAndEnablingBindsAgain) {
    EventBinding* binding = Place(source, "OnScored", target, "Refresh");
    binding->SetEnabled(false);
    // Fired while disabled, so it is lost and not delivered later: only the second call counts.
    source->OnScored.Invoke();
    binding->SetEnabled(true);
    source->OnScored.Invoke();
    EXPECT_EQ(target->refreshes, 1);
    // Exactly one handler after the round trip; a second would double each call.
    EXPECT_EQ(source->OnScored.Count(), 1u);
}

TEST_F(EventBindingTest, ADestroyedTargetIsNotCalled) {
    int calls = 0;
    // The count lives in the test, since the target's own counters cannot be read once it is
    // destroyed.
    target->refreshTally = &calls;
    // Covers both kinds of source, an event and a callback field, giving one call each and so 2
    // before the target goes.
    Place(source, "OnScored", target, "Refresh");
    Place(source, "onReset", target, "Refresh");
    source->OnScored.Invoke();
    source->onReset();
    ASSERT_EQ(calls, 2);
    engine::Object::DestroyImmediate(target->GetGameObject());
    source->OnScored.Invoke();
    source->onReset();  // the handler finds its target gone
    EXPECT_EQ(calls, 2);
}

TEST_F(EventBindingTest, DestroyingTheBindingUnsubscribes) {
    EventBinding* binding = Place(source, "OnScored", target, "Refresh");
    engine::Object::Destroy(binding->GetGameObject());
    // `Destroy` does not have to act at once, so a frame runs before the check.
    Step();
    EXPECT_TRUE(source->OnScored.Empty());
}

}  // namespace
