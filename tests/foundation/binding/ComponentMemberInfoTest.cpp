/*
 * Checks how a component and a member name are resolved to an entry in that type's member table.
 * Validity, member type, property access, method lookup and the text form are separate questions
 * with different answers for the same name. Some failures are plain results, such as false or a
 * null method, while others throw to the caller. Most tests use one score board, whose table
 * covers fields, properties, events and methods.
 */
#include "foundation/binding/ComponentMemberInfo.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "BindingTestComponents.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/binding/ObservableProperty.h"

namespace {

using bindingtest::ScoreBoard;

class ComponentMemberInfoTest : public testsupport::WorldTest {
protected:
    ScoreBoard* board = engine::GameObject::Create("board")->AddComponent<ScoreBoard>();
};

TEST_F(ComponentMemberInfoTest, IsValidNeedsAComponentANameAndAPublicMemberOfThatName) {
    // This type has a `points` field in C++ but no member table, so the name cannot be found.
    auto* untabled = board->GetGameObject()->AddComponent<bindingtest::Untabled>();
    const struct {
        engine::Component* component;
        const char* name;
        bool valid;
    } cases[] = {
        {board, "points", true},    {board, "Label", true},      {board, "OnScored", true},
        {board, "Refresh", true},   {board, "", false},          {board, "nope", false},
        {board, "Points", false},   {board, "Hidden", false},  // names are exact; non-public members are not members
        {nullptr, "points", false}, {untabled, "points", false},
    };
    for (const auto& c : cases) {
        // `Hidden` is in the table, yet invalid here because it is marked as non-public.
        EXPECT_EQ(ComponentMemberInfo(c.component, c.name).IsValid(), c.valid) << c.name;
    }
}

TEST_F(ComponentMemberInfoTest, MemberTypeIsTheFieldPropertyReturnOrHandlerType) {
    EXPECT_EQ(ComponentMemberInfo(board, "points").GetMemberType(), ValueTypeOf<int>);
    EXPECT_EQ(ComponentMemberInfo(board, "Label").GetMemberType(), ValueTypeOf<std::string>);
    // For a method the type is what it returns, and one returning nothing reports `VoidValue`.
    EXPECT_EQ(ComponentMemberInfo(board, "Total").GetMemberType(), ValueTypeOf<int>);
    EXPECT_EQ(ComponentMemberInfo(board, "Refresh").GetMemberType(), ValueTypeOf<VoidValue>);
    // An event reports the type of handler it accepts, with its argument, and not the event class.
    EXPECT_EQ(ComponentMemberInfo(board, "OnPoints").GetMemberType(), ValueTypeOf<std::function<void(int)>>);
    EXPECT_TRUE(ComponentMemberInfo(board, "caption").GetMemberType().IsText());
}

TEST_F(ComponentMemberInfoTest, LookupFailuresGoToTheCallerWithTheMemberNamed) {
    try {
        ComponentMemberInfo(board, "nope").GetMemberType();
        // Reached only if nothing was thrown; it ends the test as failed.
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Member not found: ScoreBoard.nope");
    }
    // Two different errors: an unknown name fails in the lookup, while `Refresh` is found but
    // holds no value to observe.
    EXPECT_THROW(ComponentMemberInfo(board, "nope").GetProperty(), std::runtime_error);
    try {
        ComponentMemberInfo(board, "Refresh").GetProperty();
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Member Refresh is not an observable field or property");
    }
    EXPECT_THROW(ComponentMemberInfo(board, "OnScored").GetProperty(), std::runtime_error);
}

TEST_F(ComponentMemberInfoTest, GetMethodFindsNonPublicMethodsButNoOtherKinds) {
    // Stops the test on null, because the next line reads through the result. The same name is
    // invalid for `IsValid`, so a found method is not yet a valid binding member.
    ASSERT_NE(ComponentMemberInfo(board, "Hidden").GetMethod(), nullptr);
    EXPECT_FALSE(ComponentMemberInfo(board, "Hidden").GetMethod()->isPublic);
    EXPECT_NE(ComponentMemberInfo(board, "TakePoints").GetMethod(), nullptr);
    // A member of another kind and a missing component both give null here, where `GetProperty`
    // would throw.
    EXPECT_EQ(ComponentMemberInfo(board, "points").GetMethod(), nullptr);
    EXPECT_EQ(ComponentMemberInfo(nullptr, "Refresh").GetMethod(), nullptr);
}

TEST_F(ComponentMemberInfoTest, TextFormNamesWhatIsMissing) {
    EXPECT_EQ(ComponentMemberInfo(board, "points").ToString(), "ScoreBoard.points");
    // The text form does not throw on incomplete input, so it can be used inside error messages.
    EXPECT_EQ(ComponentMemberInfo(board, "").ToString(), "ScoreBoard.[Missing MemberName]");
    EXPECT_EQ(ComponentMemberInfo(nullptr, "points").ToString(), "[Missing ComponentType].points");
}

TEST_F(ComponentMemberInfoTest, ADestroyedComponentCountsAsMissing) {
    // Made while the component is alive: the info must notice the destruction by itself, since
    // nobody tells it. `board` must not be used after the destroy call.
    ComponentMemberInfo member(board, "points");
    engine::Object::DestroyImmediate(board->GetGameObject());
    EXPECT_FALSE(member.IsValid());
    EXPECT_EQ(member.ToString(), "[Missing ComponentType].points");
    EXPECT_THROW(member.GetProperty(), std::runtime_error);
}

TEST_F(ComponentMemberInfoTest, DerivedTypesFindTheMembersOfTheirBases) {
    auto* team = engine::GameObject::Create("team")->AddComponent<bindingtest::TeamBoard>();
    auto* loose = engine::GameObject::Create("loose")->AddComponent<bindingtest::LooseBoard>();
    team->team = "reds";
    team->points = 3;
    loose->points = 4;
    // `TeamBoard` has its own table with a `Base`, so `team` comes from its own entries and
    // `points` from those of `ScoreBoard`. `LooseBoard` has no table and is served by its base's.
    EXPECT_EQ(ComponentMemberInfo(team, "team").GetProperty()->Value().Text(), "reds");
    // Values are compared as text, so the int 3 reads as "3".
    EXPECT_EQ(ComponentMemberInfo(team, "points").GetProperty()->Value().Text(), "3");
    EXPECT_EQ(ComponentMemberInfo(loose, "points").GetProperty()->Value().Text(), "4");
    EXPECT_FALSE(ComponentMemberInfo(loose, "team").IsValid());
    // The name is that of the actual type, although neither derived type supplies a `kTypeName`;
    // `LooseBoard` is not reported as `ScoreBoard`.
    EXPECT_EQ(ComponentMemberInfo(team, "team").ToString(), "TeamBoard.team");
    EXPECT_EQ(ComponentMemberInfo(loose, "nope").ToString(), "LooseBoard.nope");
}

TEST_F(ComponentMemberInfoTest, TheEngineUiComponentsComeWithTables) {
    auto* object = engine::GameObject::Create("ui");
    auto* text = object->AddComponent<engine::Text>();
    auto* slider = engine::GameObject::Create("slider")->AddComponent<engine::Slider>();
    EXPECT_TRUE(ComponentMemberInfo(text, "text").IsValid());
    // The slider's value and the argument of its change event are both float, which decides which
    // handlers can be bound to it.
    EXPECT_EQ(ComponentMemberInfo(slider, "value").GetMemberType(), ValueTypeOf<float>);
    EXPECT_EQ(ComponentMemberInfo(slider, "onValueChanged").GetMemberType(), ValueTypeOf<std::function<void(float)>>);
    EXPECT_EQ(ComponentMemberInfo(text, "text").ToString(), "Text.text");
}

}  // namespace
