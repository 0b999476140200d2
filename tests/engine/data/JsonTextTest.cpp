/*
 * Checks that JSON text is parsed and dumped under a nesting limit, and that bad input gives an
 * empty optional and a log line where the JSON library itself would throw or recurse too deep. The
 * depth counters are tested on their own as well, since both directions depend on them.
 */
#include "engine/data/JsonText.h"

#include <gtest/gtest.h>

#include "LogCapture.h"

namespace {

using engine::JsonText;

// Balanced and valid JSON: Nested(3) is "[[[]]]", three levels deep.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonTextTest, ParsesAndDumpsCompactly) {
    auto value = JsonText::Parse(R"({"a": [1, 2, {"b": "x"}]})");
    ASSERT_TRUE(value);
    EXPECT_EQ(JsonText::Dump(*value), R"({"a":[1,2,{"b":"x"}]})");
}

struct BadText {
    const char* name;
    std::string text;
    // Tells the two kinds of refusal apart. DeepAndMalformed is both at once and must be logged as
    // nested, so the depth check comes before the syntax check.
    const char* logPart;
};

class BadTexts : public ::testing::TestWithParam<BadText> {};

TEST_P(BadTexts, GiveAnEmptyResultAndOneLogLine) {
    testsupport::LogCapture log;
    // The limit of 64 is passed in so that OneTooDeep, at 65, lies just past it.
    EXPECT_FALSE(JsonText::Parse(GetParam().text, 64).has_value());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(GetParam().logPart)) << log.Lines()[0];
}

INSTANTIATE_TEST_SUITE_P(Texts, BadTexts,
                         ::testing::Values(BadText{"Truncated", R"({"a": [1, 2)", "malformed"},
                                           BadText{"Empty", "", "malformed"},
                                           BadText{"TrailingGarbage", "{} x", "malformed"},
                                           BadText{"NotJson", "<html>", "malformed"},
                                           BadText{"OneTooDeep", Nested(65), "nested 65 deep"},
                                           // far deeper than any stack would survive if it reached the recursive parts
                                           BadText{"Hostile", Nested(1000000), "nested"},
                                           BadText{"DeepAndMalformed", std::string(100000, '{'), "nested"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JsonTextTest, DepthCountsOnlyBracketsOutsideStrings) {
    EXPECT_EQ(JsonText::TextDepth(R"("[[[[")"), 0);
    // The escaped quote does not end the key, so the bracket after it is still text. What counts
    // is the object, the array and the inner object: 3.
    EXPECT_EQ(JsonText::TextDepth(R"({"a\"[": [{}]})"), 3);
    EXPECT_TRUE(JsonText::Parse(Nested(64), 64).has_value()) << "the limit itself is allowed";
    EXPECT_TRUE(JsonText::Parse(R"(["[[[[[[[[[["])", 1).has_value());
}

TEST(JsonTextTest, DumpRefusesValuesNestedTooDeep) {
    nlohmann::json value = 1;
    // Each pass wraps the value in a one-element array. The number itself adds no level, so 70
    // passes give depth 70.
    for (int i = 0; i < 70; ++i) value = nlohmann::json::array({std::move(value)});
    EXPECT_EQ(JsonText::ValueDepth(value), 70);
    testsupport::LogCapture log;
    EXPECT_FALSE(JsonText::Dump(value).has_value());
    EXPECT_EQ(log.Lines().size(), 1u);
    // The same value passes with a limit of 70, so the limit is inclusive here too and the refusal
    // above came from the default one.
    EXPECT_TRUE(JsonText::Dump(value, -1, 70).has_value());
}

TEST(JsonTextTest, DumpReplacesInvalidUtf8InsteadOfThrowing) {
    // The byte 0xFF never occurs in UTF-8. The dump must hold U+FFFD in its place, which is EF BF
    // BD in bytes.
    const nlohmann::json value = std::string("ok\xff");
    auto text = JsonText::Dump(value);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "\"ok\xEF\xBF\xBD\"");
}

}  // namespace
