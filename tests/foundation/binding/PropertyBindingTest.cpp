/*
 * Tests PropertyBinding, which copies a source member to a target member when it binds and
 * afterwards once per frame if the source has changed; with TwoWay set it also copies back. A test
 * usually calls Place, which binds during activation, so the first copy can be read straight away,
 * and then changes a member and calls Step to let the next frame carry it over. The rest deals
 * with the binding's life: automatic and manual binding, disabling, copied or destroyed objects,
 * and the errors that are thrown to a caller of Bind but logged when binding is automatic.
 */
#include "foundation/binding/PropertyBinding.h"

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

class PropertyBindingTest : public testsupport::WorldTest {
protected:
    // Placed as a scene builder places it: fields set under an inactive root, then the root activated.
    PropertyBinding* Place(engine::Component* source, const std::string& sourceMember, engine::Component* target,
                           const std::string& targetMember, const std::string& format = "", bool twoWay = false) {
        auto* host = engine::GameObject::Create("binding");
        // An active host would enable the component as soon as it is added, before its members are
        // known.
        host->SetActive(false);
        auto* binding = host->AddComponent<PropertyBinding>();
        binding->DataSource = ComponentMemberInfo(source, sourceMember);
        binding->DataTarget = ComponentMemberInfo(target, targetMember);
        binding->FormatString = format;
        binding->TwoWay = twoWay;
        // Binding happens inside this call, so errors of automatic binding are logged here and the
        // first copy is already made on return.
        host->SetActive(true);
        return binding;
    }

    ScoreBoard* board = engine::GameObject::Create("board")->AddComponent<ScoreBoard>();
    ScoreBoard* other = engine::GameObject::Create("other")->AddComponent<ScoreBoard>();
    engine::Text* text = engine::GameObject::Create("text")->AddComponent<engine::Text>();
};

TEST_F(PropertyBindingTest, AnIntegerShowsInATextThroughItsFormatPattern) {
    board->points = 7;
    PropertyBinding* binding = Place(board, "points", text, "text", "{0:000}");
    EXPECT_TRUE(binding->IsBound());
    EXPECT_EQ(text->GetText(), "007");

    board->points = 42;
    // Later changes wait for a frame: 42 is only shown as 042 once this has run.
    Step();
    EXPECT_EQ(text->GetText(), "042");
}

TEST_F(PropertyBindingTest, WithoutAPatternTheValueTakesTheStandardConversion) {
    // The plain conversion writes the shortest form, so 0.5 stays 0.5 and 2.0 below becomes 2 with
    // no decimals.
    board->ratio = 0.5f;
    Place(board, "ratio", text, "text");
    EXPECT_EQ(text->GetText(), "0.5");
    board->ratio = 2.0f;
    Step();
    EXPECT_EQ(text->GetText(), "2");
}

TEST_F(PropertyBindingTest, APatternIsNotUsedBetweenTwoTexts) {
    board->caption = "hello";
    Place(board, "caption", text, "text", "[{0}]");
    // Text copied to text goes over as it is; with the pattern applied the result would be
    // [hello].
    EXPECT_EQ(text->GetText(), "hello");
}

TEST_F(PropertyBindingTest, ChangesFollowOncePerFrameAndOnlyWhenTheSourceChanged) {
    Place(board, "points", other, "Label");
    // Binding has written the label already, so the count starts again from zero here.
    other->labelWrites = 0;
    Step(3);
    EXPECT_EQ(other->labelWrites, 0);
    board->points = 3;
    // Three frames, but one change and therefore one write.
    Step(3);
    EXPECT_EQ(other->Label(), "3");
    EXPECT_EQ(other->labelWrites, 1);
}

TEST_F(PropertyBindingTest, TwoWayCopiesBackAndTheSourceWinsWhenBothChanged) {
    Place(board, "points", other, "points", "", true);
    other->points = 5;
    Step();
    EXPECT_EQ(board->points, 5);

    // Both ends change before the same frame. The source goes first, so its 8 overwrites the 9,
    // and the two extra frames below show that the lost value does not come back.
    board->points = 8;
    other->points = 9;
    Step();
    EXPECT_EQ(board->points, 8);
    EXPECT_EQ(other->points, 8);
    Step(2);
    EXPECT_EQ(board->points, 8);
}

TEST_F(PropertyBindingTest, ConvertedValuesDoNotBounceBetweenTheEnds) {
    board->SetLabel("3");
    Place(board, "Label", other, "points", "", true);
    // The ends hold the same value in two types, the text "3" and the number 3. Each end has to be
    // compared with its own last value, or the text would be rewritten every frame.
    EXPECT_EQ(other->points, 3);
    const int writes = board->labelWrites;
    Step(5);
    EXPECT_EQ(board->labelWrites, writes) << "the text was copied back although nothing changed";
    other->points = 4;
    Step();
    EXPECT_EQ(board->Label(), "4");
}

TEST_F(PropertyBindingTest, ATargetWithoutASetterIsNeverWrittenButTheBindingIsBound) {
    board->points = 1;
    PropertyBinding* binding = Place(board, "points", other, "Title");
    EXPECT_TRUE(binding->IsBound());
    board->points = 2;
    Step();
    // The target keeps its own text: a missing setter neither prevents binding nor raises an
    // error, it only means that nothing is written.
    EXPECT_EQ(other->Title(), "Scores");
}

TEST_F(PropertyBindingTest, UnknownMembersAreLoggedAndLeaveItUnbound) {
    testsupport::LogCapture log;
    PropertyBinding* binding = Place(board, "nope", text, "text");
    // Activation has tried to bind once already; calling Bind by hand must also log and return
    // instead of throwing.
    binding->Bind();
    EXPECT_FALSE(binding->IsBound());
    EXPECT_TRUE(log.Contains("Invalid data binding configuration - Source:ScoreBoard.nope, Target:Text.text"));

    // A reference without a component shows up in the log line as a placeholder, and the member
    // name is still printed.
    auto* missingTarget = Place(board, "points", nullptr, "text");
    missingTarget->Bind();
    EXPECT_FALSE(missingTarget->IsBound());
    EXPECT_TRUE(log.Contains("Target:[Missing ComponentType].text"));
}

TEST_F(PropertyBindingTest, ValuesOfTheWrongTypeAreRefused) {
    board->caption = "many";
    other->points = 4;
    testsupport::LogCapture log;
    PropertyBinding* binding = Place(board, "caption", other, "points");
    // A value that does not convert is not a configuration error. The binding stays bound and the
    // target keeps its 4, so the later "12" goes through.
    EXPECT_TRUE(binding->IsBound());
    EXPECT_EQ(other->points, 4);
    EXPECT_TRUE(log.Contains("Cannot convert 'many' to int"));

    board->caption = "12";
    Step();
    EXPECT_EQ(other->points, 12);
}

TEST_F(PropertyBindingTest, AMemberThatIsNotAFieldOrPropertyRaisesOnBindAndIsLoggedWhenAutomatic) {
    auto* binding = engine::GameObject::Create("host")->AddComponent<PropertyBinding>();
    binding->DataSource = ComponentMemberInfo(board, "Refresh");
    binding->DataTarget = ComponentMemberInfo(text, "text");
    // Called directly, the error reaches the caller. In the automatic case below nobody could
    // catch it, so the same kind of mistake ends up in the log.
    EXPECT_THROW(binding->Bind(), std::runtime_error);

    testsupport::LogCapture log;
    Place(board, "OnScored", text, "text");
    EXPECT_TRUE(log.Contains("Member OnScored is not an observable field or property"));
}

TEST_F(PropertyBindingTest, AMalformedPatternIsLoggedAndSwitchesTheBindingOff) {
    board->points = 7;
    testsupport::LogCapture log;
    // The closing brace is missing. The binding logs the formatter's message followed by its own
    // description and then disables itself, so the change to 8 never reaches the text.
    PropertyBinding* binding = Place(board, "points", text, "text", "{0:000");
    EXPECT_TRUE(log.Contains("Input string was not in a correct format. (Bind ScoreBoard.points -> Text.text"));
    EXPECT_FALSE(binding->Enabled());
    EXPECT_FALSE(binding->IsBound());
    board->points = 8;
    Step();
    EXPECT_EQ(text->GetText(), "");
}

TEST_F(PropertyBindingTest, DisablingUnbindsAndEnablingBindsAgain) {
    PropertyBinding* binding = Place(board, "points", other, "points");
    binding->SetEnabled(false);
    EXPECT_FALSE(binding->IsBound());
    board->points = 6;
    Step();
    EXPECT_EQ(other->points, 0);
    // Enabling binds anew and copies at once, so the 6 missed while disabled arrives without a
    // frame.
    binding->SetEnabled(true);
    EXPECT_TRUE(binding->IsBound());
    EXPECT_EQ(other->points, 6);

    // With AutoUnbind off, disabling no longer unbinds, so IsBound stays true on a disabled
    // component.
    binding->AutoUnbind = false;
    binding->SetEnabled(false);
    EXPECT_TRUE(binding->IsBound());
}

TEST_F(PropertyBindingTest, WithoutAutoBindNothingHappensUntilBindIsCalled) {
    auto* host = engine::GameObject::Create("binding");
    host->SetActive(false);
    auto* binding = host->AddComponent<PropertyBinding>();
    // Has to be cleared before activation, because activation is what would bind.
    binding->AutoBind = false;
    binding->DataSource = ComponentMemberInfo(board, "points");
    binding->DataTarget = ComponentMemberInfo(other, "points");
    board->points = 2;
    host->SetActive(true);
    Step();
    EXPECT_FALSE(binding->IsBound());
    binding->Bind();
    EXPECT_EQ(other->points, 2);
}

TEST_F(PropertyBindingTest, StaticBindChecksItsArgumentsInOrder) {
    const struct {
        engine::GameObject* host;
        engine::Component* source;
        const char* sourceMember;
        engine::Component* target;
        const char* targetMember;
        // The argument that the message must name. Several rows lack more than one, which pins the
        // order: host, source component, target component, source property, target property. The
        // third row lacks both a source property and a target component, and the component is
        // reported.
        const char* missing;
    } cases[] = {
        {nullptr, nullptr, "", nullptr, "", "hostObject"},
        {board->GetGameObject(), nullptr, "points", other, "points", "sourceComponent"},
        {board->GetGameObject(), board, "", nullptr, "points", "targetComponent"},
        {board->GetGameObject(), board, "", other, "", "sourceProperty"},
        {board->GetGameObject(), board, "points", other, "", "targetProperty"},
    };
    for (const auto& c : cases) {
        try {
            PropertyBinding::Bind(c.host, c.source, c.sourceMember, c.target, c.targetMember);
            FAIL() << c.missing;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(std::string("'") + c.missing + "'"), std::string::npos)
                << error.what();
        }
    }
}

TEST_F(PropertyBindingTest, StaticBindPlacesABoundBindingOnTheSourcesObject) {
    board->points = 3;
    PropertyBinding* binding = PropertyBinding::Bind(board, "points", other, "points");
    // This overload takes no host and puts the new component on the object of the source.
    EXPECT_EQ(binding->GetGameObject(), board->GetGameObject());
    EXPECT_TRUE(binding->IsBound());
    EXPECT_EQ(other->points, 3);
    EXPECT_EQ(binding->ToString(), "Bind ScoreBoard.points -> ScoreBoard.points");
}

TEST_F(PropertyBindingTest, CanSynchronizeWhenBothMembersHaveTheSameType) {
    PropertyBinding* binding = PropertyBinding::Bind(board, "points", other, "points");
    EXPECT_TRUE(binding->CanSynchronize());
    // An integer against a text: the types differ, so the answer is no, although a binding between
    // the two would work by conversion. An unknown member or an empty target below gives no as
    // well.
    binding->DataTarget = ComponentMemberInfo(text, "text");
    EXPECT_FALSE(binding->CanSynchronize());
    binding->DataTarget = ComponentMemberInfo(text, "nope");
    EXPECT_FALSE(binding->CanSynchronize());
    binding->DataTarget.reset();
    EXPECT_FALSE(binding->CanSynchronize());
    EXPECT_EQ(binding->ToString(), "Bind ScoreBoard.points -> [null].[null]");
}

TEST_F(PropertyBindingTest, ADestroyedSourceStopsTheCopiesWithoutHarm) {
    Place(board, "points", other, "points");
    board->points = 4;
    Step();
    engine::Object::Destroy(board->GetGameObject());
    // The frames after the destruction must not read the lost source; the target keeps the last
    // value copied, 4.
    Step(3);
    EXPECT_EQ(other->points, 4);
}

TEST_F(PropertyBindingTest, ACopyOfTheObjectBindsOnItsOwn) {
    auto* root = engine::GameObject::Create("root");
    root->SetActive(false);
    auto* source = root->AddComponent<ScoreBoard>();
    auto* binding = root->AddComponent<PropertyBinding>();
    binding->DataSource = ComponentMemberInfo(source, "points");
    binding->DataTarget = ComponentMemberInfo(text, "text");
    root->SetActive(true);

    // The source lies inside the copied root, so the copy's binding has to refer to the copied
    // ScoreBoard. The text lies outside and is shared by both bindings.
    engine::GameObject* copy = engine::Instantiate(root);
    auto* copiedSource = copy->GetComponent<ScoreBoard>();
    EXPECT_TRUE(copy->GetComponent<PropertyBinding>()->IsBound());
    // Only the copy's member changes, so 12 in the text proves that the new binding watches its
    // own source. The original's source did not change and writes nothing over it.
    copiedSource->points = 12;
    Step();
    EXPECT_EQ(text->GetText(), "12");
}

}  // namespace
