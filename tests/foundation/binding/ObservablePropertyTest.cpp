/*
 * Covers ObservableProperty, which ties itself to one named member of a component, reads and
 * writes it, and tells whether it differs from the value last taken. The tests change the
 * ScoreBoard directly to play the part of outside code, then look at HasChanged, or write through
 * SetValue and look at the board. Refused writes matter as much as good ones: read-only members,
 * values that do not convert and destroyed components must leave things as they are without
 * throwing.
 */
#include "foundation/binding/ObservableProperty.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "BindingTestComponents.h"
#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "foundation/binding/MemberTables.h"

namespace {

using bindingtest::ScoreBoard;

class ObservablePropertyTest : public testsupport::WorldTest {
protected:
    ScoreBoard* board = engine::GameObject::Create("board")->AddComponent<ScoreBoard>();
};

TEST_F(ObservablePropertyTest, ByNameOnlyFieldsAndPropertiesAreWatched) {
    // Refresh and OnScored are names on the component too, but neither is a field or a property,
    // so they are refused with the same message as an unknown or empty name.
    for (const char* name : {"nope", "Refresh", "OnScored", ""}) {
        try {
            ObservableProperty property(board, name);
            FAIL() << name;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()),
                      "Invalid property or field name: " + std::string(name) + " (memberName)");
        }
    }
    EXPECT_THROW(ObservableProperty(nullptr, "points"), std::invalid_argument);
}

TEST_F(ObservablePropertyTest, ConstructionWritesTheMemberOnceWithItsOwnValue) {
    board->SetLabel("start");
    // Reset so that the write made by the setup line above is not counted.
    board->labelWrites = 0;
    ObservableProperty label(board, "Label");
    EXPECT_EQ(board->labelWrites, 1);
    EXPECT_EQ(board->Label(), "start");
    EXPECT_FALSE(label.HasChanged());
    EXPECT_EQ(*label.Value().Get<std::string>(), "start");
}

TEST_F(ObservablePropertyTest, HasChangedStaysSetUntilClearedOrWritten) {
    ObservableProperty points(board, "points");
    board->points = 5;
    EXPECT_TRUE(points.HasChanged());
    board->points = 0;  // back to the value last taken
    // The answer is latched: the call that saw 5 set the flag, and going back to 0 does not take
    // it away. Only ClearChangedFlag or a write through the property does.
    EXPECT_TRUE(points.HasChanged());
    points.ClearChangedFlag();
    EXPECT_FALSE(points.HasChanged());

    board->points = 3;
    EXPECT_TRUE(points.HasChanged());
    // A write through the property also becomes the value last taken, so it does not report itself
    // as a change.
    points.SetValue(FieldValue::Of(9));
    EXPECT_FALSE(points.HasChanged());
    EXPECT_EQ(board->points, 9);
}

TEST_F(ObservablePropertyTest, OneAbsentValueIsAChangeAndTwoAreNot) {
    // An empty callback reads as no value. Absent against absent counts as equal; assigning a
    // function below leaves one side present, which is a change.
    ObservableProperty reset(board, "onReset");
    EXPECT_FALSE(reset.Value().HasValue());
    EXPECT_FALSE(reset.HasChanged());
    board->onReset = [] {};
    EXPECT_TRUE(reset.HasChanged());
}

TEST_F(ObservablePropertyTest, ReadOnlyPropertiesAndConstantFieldsAreNeverWritten) {
    ObservableProperty title(board, "Title");
    EXPECT_FALSE(title.CanWrite());
    // The write is dropped without an exception, so a caller that needs to know has to ask
    // CanWrite first.
    title.SetValue(FieldValue::Of<std::string>("Other"));
    EXPECT_EQ(board->Title(), "Scores");

    ObservableProperty maximum(board, "maxPoints");
    maximum.SetValue(FieldValue::Of(5));
    EXPECT_EQ(board->maxPoints, 100);
}

TEST_F(ObservablePropertyTest, ValuesOfAnotherTypeAreConvertedByTheStandardConversion) {
    ObservableProperty points(board, "points");
    ObservableProperty ratio(board, "ratio");
    ObservableProperty visible(board, "visible");
    ObservableProperty caption(board, "caption");
    // The rows run in order on the same four properties, so each one starts from what an earlier
    // row left behind.
    const struct {
        ObservableProperty* property;
        FieldValue value;
        std::string expected;  // the member's text form afterwards
    } cases[] = {
        {&points, FieldValue::Of<std::string>(" 12 "), "12"},
        {&points, FieldValue::Of(2.5), "2"},  // halves round to even
        {&points, FieldValue::Of(3.5f), "4"},
        {&points, FieldValue::Of(true), "1"},
        {&points, FieldValue::Of(7LL), "7"},
        {&ratio, FieldValue::Of(3), "3"},
        {&ratio, FieldValue::Of<std::string>("0.25"), "0.25"},
        {&visible, FieldValue::Of(2), "True"},
        {&visible, FieldValue::Of<std::string>("false"), "False"},
        {&visible, FieldValue::Of<std::string>("TRUE"), "True"},
        {&caption, FieldValue::Of(7), "7"},
        {&caption, FieldValue::Of(7.5f), "7.5"},
        {&caption, FieldValue::Of(false), "False"},
    };
    for (const auto& c : cases) {
        // After 2.5 is written to points the member holds 2. The later comparison has to be with
        // that 2 and not with 2.5, or the property would report a change that nobody made.
        c.property->SetValue(c.value);
        EXPECT_EQ(c.property->Value().Text(), c.expected) << c.value.Text();
        EXPECT_FALSE(c.property->HasChanged()) << "the converted value is what was last taken";
    }
}

TEST_F(ObservablePropertyTest, AValueThatCannotBeConvertedIsRefusedWithALogLine) {
    ObservableProperty points(board, "points");
    ObservableProperty visible(board, "visible");
    board->points = 4;
    // The direct write of 4 differs from the value taken at construction. Taking 4 as the new
    // baseline lets the check after the loop show that refused values leave no mark.
    points.ClearChangedFlag();
    testsupport::LogCapture log;
    // The number 2.5 may be rounded into an int, but the text "7.5" may not: text has to be a
    // whole number already.
    const FieldValue refused[] = {
        FieldValue::Of<std::string>("abc"),
        FieldValue::Of<std::string>("7.5"),
        FieldValue::Of<std::string>(""),
        FieldValue::Of<std::string>("+-5"),
        FieldValue::Of(1e12),  // out of range
        FieldValue::Of(std::vector<int>{1}),
    };
    for (const FieldValue& value : refused) {
        points.SetValue(value);
        EXPECT_EQ(board->points, 4);
    }
    EXPECT_FALSE(points.HasChanged());
    // One log line for each refused value, no more and no fewer.
    EXPECT_EQ(log.Lines().size(), std::size(refused));
    EXPECT_TRUE(log.Contains("Cannot convert 'abc' to int for ScoreBoard.points"));

    visible.SetValue(FieldValue::Of<std::string>("yes"));
    EXPECT_FALSE(board->visible);
}

TEST_F(ObservablePropertyTest, AnAbsentValueWritesTheEmptyValue) {
    // Starts from a caption that is not empty, so that the blanking can be seen.
    board->caption = "text";
    ObservableProperty caption(board, "caption");
    caption.SetValue(FieldValue());
    EXPECT_EQ(board->caption, "");
}

TEST_F(ObservablePropertyTest, ADestroyedTargetReadsAsNoValueAndTakesNoWrites) {
    ObservableProperty points(board, "points");
    // Destroys the object within the call, while the property still refers to its component.
    // Reading then gives no value, and since a value was taken before, that counts as a change.
    engine::Object::DestroyImmediate(board->GetGameObject());
    EXPECT_FALSE(points.Value().HasValue());
    EXPECT_TRUE(points.HasChanged());
    points.SetValue(FieldValue::Of(3));  // nothing to write to, and no crash
}

}  // namespace
