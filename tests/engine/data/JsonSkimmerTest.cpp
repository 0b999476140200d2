/*
 * Checks a reader that splits one JSON object into keys and raw value texts. Keys come back
 * unescaped, while a value keeps its own text until a second call turns it into a string, a number
 * or nested members. One test takes a good object through these steps; the other expects nullopt
 * for damaged texts, with no partial list.
 */
#include "engine/data/JsonSkimmer.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(JsonSkimmerTest, FindsMembersWithTheirOwnTextInPlace) {
    const std::string text = R"( { "plain": "a{b}[c]", "esc\"aped": "say \"hi\" \\ }", "n": -1.5e2,
        "nested": {"x": [1, {"y": "]"}], "z": null}, "list": [true, false], "empty": {} } )";
    const auto members = JsonSkimmer::Members(text);
    ASSERT_TRUE(members);
    ASSERT_EQ(members->size(), 6u);
    EXPECT_EQ((*members)[0].key, "plain");
    EXPECT_EQ(JsonSkimmer::String((*members)[0].value), "a{b}[c]");
    EXPECT_EQ((*members)[1].key, "esc\"aped");
    EXPECT_EQ(JsonSkimmer::String((*members)[1].value), "say \"hi\" \\ }");
    // -1.5e2 is -1.5 times 100, and -150 has an exact double form, so plain equality holds.
    EXPECT_EQ(JsonSkimmer::Number((*members)[2].value), -150.0);
    // The spaces inside the value survive, and the "]" within quotes does not close the array.
    EXPECT_EQ((*members)[3].value, R"({"x": [1, {"y": "]"}], "z": null})");
    const auto nested = JsonSkimmer::Members((*members)[3].value);
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->size(), 2u);
    EXPECT_EQ((*members)[4].value, "[true, false]");
    // An empty object is a result with zero members, which differs from the nullopt of damaged
    // text.
    EXPECT_EQ(JsonSkimmer::Members((*members)[5].value)->size(), 0u);
    EXPECT_EQ(JsonSkimmer::String((*members)[2].value), std::nullopt) << "a number is not a string";
    EXPECT_EQ(JsonSkimmer::Number((*members)[0].value), std::nullopt) << "a string is not a number";
}

TEST(JsonSkimmerTest, DamagedTextGivesNothing) {
    // The brackets balance, so depth is the one reason to refuse this text.
    const std::string deep =
        "{\"a\": " + std::string(JsonSkimmer::kMaxDepth + 1, '[') + std::string(JsonSkimmer::kMaxDepth + 1, ']') + "}";
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"not an object", "[1, 2]"},
        {"cut short in a string", R"({"a": "abc)"},
        {"cut short in a value", R"({"a": {"b": 1)"},
        {"cut short after a member", R"({"a": 1)"},
        {"brackets that do not match", R"({"a": [1}, "b": 2})"},
        {"no colon", R"({"a" 1})"},
        {"a key that is not a string", R"({a: 1})"},
        {"no value", R"({"a": })"},
        {"a trailing comma", R"({"a": 1,})"},
        {"too deep", deep},
    };
    for (const auto& [what, text] : cases) EXPECT_EQ(JsonSkimmer::Members(text), std::nullopt) << what;
    EXPECT_EQ(JsonSkimmer::String("\"broken \\u12\""), std::nullopt);
}

}  // namespace
}  // namespace engine
