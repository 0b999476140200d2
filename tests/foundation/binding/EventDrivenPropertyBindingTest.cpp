/*
 * Runs a binding that copies one component member into another when a named event of the source
 * fires, and back again when a target event is named as well. Every test gets two fresh ScoreBoard
 * components and a Text from the fixture, sets a binding up through the static Bind or by filling
 * in the fields of an added component, then changes members, fires events and reads the other end.
 * Besides the copied values, the tests watch IsBound and the EventBinding components on the host,
 * which are what ties the binding to its events. Step runs frames and is called where a start hook
 * or a delayed destruction has to pass first.
 */
#include "foundation/binding/EventDrivenPropertyBinding.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "BindingTestComponents.h"
#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Text.h"

namespace {

using bindingtest::ScoreBoard;

class EventDrivenPropertyBindingTest : public testsupport::WorldTest {
protected:
    ScoreBoard* source = engine::GameObject::Create("source")->AddComponent<ScoreBoard>();
    ScoreBoard* target = engine::GameObject::Create("target")->AddComponent<ScoreBoard>();
    engine::Text* text = engine::GameObject::Create("text")->AddComponent<engine::Text>();
};

TEST_F(EventDrivenPropertyBindingTest, CopiesOnceAndThenOnlyWhenTheSourceEventFires) {
    source->points = 1;
    auto* binding = EventDrivenPropertyBinding::Bind(source, "points", "OnScored", target, "points", "");
    EXPECT_TRUE(binding->IsBound());
    EXPECT_EQ(target->points, 1);

    // Changing the member alone must do nothing, even over three frames; this sets the class apart
    // from a binding that polls its source each frame.
    source->points = 2;
    Step(3);
    EXPECT_EQ(target->points, 1) << "no copy without the event";
    source->OnScored.Invoke();
    EXPECT_EQ(target->points, 2);
}

TEST_F(EventDrivenPropertyBindingTest, ATargetEventCopiesBackUnformatted) {
    auto* binding = EventDrivenPropertyBinding::Bind(source, "points", "OnScored", target, "caption", "OnScored");
    binding->FormatString = "{0:00}";
    // The ends differ in type here: the caption is text and points an integer, so the copy back
    // has to convert "41" to 41.
    target->caption = "41";
    target->OnScored.Invoke();
    EXPECT_EQ(source->points, 41);
    source->OnScored.Invoke();
    EXPECT_EQ(target->caption, "41") << "the pattern is not used once a target event is named";
}

TEST_F(EventDrivenPropertyBindingTest, WithoutATargetEventThePatternFormatsTheCopy) {
    auto* host = engine::GameObject::Create("host");
    // The host stays inactive while the fields are filled in, so the binding made on activation
    // sees all of them at once.
    host->SetActive(false);
    auto* binding = host->AddComponent<EventDrivenPropertyBinding>();
    binding->DataSource = ComponentMemberInfo(source, "points");
    binding->DataTarget = ComponentMemberInfo(text, "text");
    binding->SourceEventName = "OnScored";
    binding->FormatString = "Stars: {0:00}";
    source->points = 3;
    host->SetActive(true);
    EXPECT_TRUE(binding->IsBound());
    // Activation has already made the first copy within the call: 3 under the pattern 00 gives 03.
    EXPECT_EQ(text->GetText(), "Stars: 03");
    source->points = 4;
    source->OnScored.Invoke();
    EXPECT_EQ(text->GetText(), "Stars: 04");
}

TEST_F(EventDrivenPropertyBindingTest, WithoutASourceEventNameItCopiesOnceAndStaysUnbound) {
    auto* host = engine::GameObject::Create("host");
    auto* binding = host->AddComponent<EventDrivenPropertyBinding>();
    binding->DataSource = ComponentMemberInfo(source, "points");
    binding->DataTarget = ComponentMemberInfo(target, "points");
    // A name made of blanks counts as no name. The first copy of 5 still happens, but no
    // EventBinding is made and IsBound stays false.
    binding->SourceEventName = "   ";
    source->points = 5;
    binding->Bind();
    EXPECT_FALSE(binding->IsBound());
    EXPECT_EQ(target->points, 5);
    EXPECT_EQ(host->GetComponents<EventBinding>().size(), 0u);
}

TEST_F(EventDrivenPropertyBindingTest, UnbindingDestroysTheEventBindingsItMade) {
    auto* binding = EventDrivenPropertyBinding::Bind(source, "points", "OnScored", target, "points", "OnScored");
    engine::GameObject* host = binding->GetGameObject();
    Step();  // past the start hook, which would bind it again
    // One EventBinding for each named event: OnScored of the source and OnScored of the target.
    EXPECT_EQ(host->GetComponents<EventBinding>().size(), 2u);
    binding->Unbind();
    EXPECT_FALSE(binding->IsBound());
    // IsBound drops at once, but the components are counted after another frame, when their
    // destruction has taken effect.
    Step();
    EXPECT_EQ(host->GetComponents<EventBinding>().size(), 0u);
    EXPECT_TRUE(source->OnScored.Empty());
    EXPECT_TRUE(target->OnScored.Empty());
}

TEST_F(EventDrivenPropertyBindingTest, AnUnboundBindingWithOnlyATargetEventCopiesNoMore) {
    auto* host = engine::GameObject::Create("host");
    auto* binding = host->AddComponent<EventDrivenPropertyBinding>();
    binding->DataSource = ComponentMemberInfo(source, "points");
    binding->DataTarget = ComponentMemberInfo(target, "points");
    binding->TargetEventName = "OnScored";
    binding->Bind();
    EXPECT_FALSE(binding->IsBound());
    // IsBound is false already, yet Unbind must still let go of the target's event. Otherwise the
    // 8 set below would reach the source, which has to stay at 0.
    binding->Unbind();
    target->points = 8;
    target->OnScored.Invoke();
    EXPECT_EQ(source->points, 0);
}

TEST_F(EventDrivenPropertyBindingTest, StaticBindChecksTheSourceEventLast) {
    try {
        // Everything but the event name is valid here, so the message has to name sourceEvent.
        EventDrivenPropertyBinding::Bind(source->GetGameObject(), source, "points", "", target, "points", "");
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("'sourceEvent'"), std::string::npos);
    }
    try {
        // Property and event are both empty now. The message names sourceProperty, which shows
        // that the property is checked before the event.
        EventDrivenPropertyBinding::Bind(source->GetGameObject(), source, "", "", target, "points", "");
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("'sourceProperty'"), std::string::npos);
    }
    EXPECT_THROW(EventDrivenPropertyBinding::Bind(nullptr, source, "points", "OnScored", target, "points", ""),
                 std::invalid_argument);
}

TEST_F(EventDrivenPropertyBindingTest, AnUnknownEventLeavesItUnbound) {
    testsupport::LogCapture log;
    // Unlike an empty event name, which throws, a name that matches no event is logged and the
    // component comes back unbound.
    auto* binding = EventDrivenPropertyBinding::Bind(source, "points", "OnMissing", target, "points", "");
    EXPECT_FALSE(binding->IsBound());
    EXPECT_TRUE(log.Contains("Invalid event binding configuration - Source:ScoreBoard.OnMissing"));
    Step();
    EXPECT_EQ(binding->GetGameObject()->GetComponents<EventBinding>().size(), 0u);
    // The text form gives the two members and leaves the events out.
    EXPECT_EQ(binding->ToString(), "Bind ScoreBoard.points -> ScoreBoard.points");
}

TEST_F(EventDrivenPropertyBindingTest, ACopiedObjectMirrorsOncePerEvent) {
    auto* root = engine::GameObject::Create("root");
    root->SetActive(false);
    auto* counter = root->AddComponent<ScoreBoard>();
    auto* binding = root->AddComponent<EventDrivenPropertyBinding>();
    binding->DataSource = ComponentMemberInfo(counter, "points");
    binding->DataTarget = ComponentMemberInfo(counter, "Label");
    binding->SourceEventName = "OnScored";
    root->SetActive(true);
    ASSERT_TRUE(binding->IsBound());

    // The original is already bound when it is copied, so the copy might hold an EventBinding
    // taken over from it beside the one its own binding makes. One must be left after a frame, or
    // each event would write the label twice.
    engine::GameObject* copy = engine::Instantiate(root);
    Step();
    auto* copied = copy->GetComponent<ScoreBoard>();
    EXPECT_TRUE(copy->GetComponent<EventDrivenPropertyBinding>()->IsBound());
    EXPECT_EQ(copy->GetComponents<EventBinding>().size(), 1u);
    EXPECT_EQ(copied->OnScored.Count(), 1u);
    copied->points = 6;
    // Binding writes the label too, so the test compares with the count just before the event
    // rather than with a fixed number.
    const int writes = copied->labelWrites;
    copied->OnScored.Invoke();
    EXPECT_EQ(copied->Label(), "6");
    EXPECT_EQ(copied->labelWrites, writes + 1);
}

TEST_F(EventDrivenPropertyBindingTest, DestroyingTheHostTakesEverythingAlong) {
    auto* binding =
        EventDrivenPropertyBinding::Bind(target->GetGameObject(), source, "points", "OnScored", target, "points", "");
    // The host is the target's own object, so the target goes with it while the source lives on.
    // The source's event must have lost its listener, and firing it below must not touch the
    // destroyed target.
    engine::Object::Destroy(binding->GetGameObject());
    Step();
    EXPECT_TRUE(source->OnScored.Empty());
    source->OnScored.Invoke();
}

}  // namespace
