/*
 * Checks that a list is written as an object with a single "booster" array and read back from that
 * same shape. Elements are converted by the to_json and from_json overloads beside their type.
 */
#include "foundation/utilities/JsonHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"

namespace {

struct Booster {
    std::string name;
    int level = 0;
    bool operator==(const Booster&) const = default;
};

void to_json(nlohmann::json& json, const Booster& b) { json = nlohmann::json{{"name", b.name}, {"level", b.level}}; }
void from_json(const nlohmann::json& json, Booster& b) {
    // at() throws when the key is missing, so an incomplete object is an error and not a
    // half-filled Booster.
    json.at("name").get_to(b.name);
    json.at("level").get_to(b.level);
}

TEST(JsonHelperTest, ListsRoundTripThroughTheWrapper) {
    const std::vector<Booster> list{{"speed", 2}, {"jump", 0}};
    const std::string text = JsonHelper::ToJson(list);
    // level precedes name because nlohmann::json sorts object keys, whatever order to_json lists
    // them in.
    EXPECT_EQ(text, R"({"booster":[{"level":2,"name":"speed"},{"level":0,"name":"jump"}]})");
    EXPECT_EQ(JsonHelper::FromJson<Booster>(text), list);
    EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{}), R"({"booster":[]})");
}

TEST(JsonHelperTest, TextsOfTheWrongFormGiveAnEmptyList) {
    testsupport::LogCapture log;
    // In turn: no text, a bare array, another key, a value that is no array, and an element that
    // is no int.
    for (const char* text : {"", "[1,2]", R"({"other":[1]})", R"({"booster":5})", R"({"booster":["x"]})"}) {
        EXPECT_TRUE(JsonHelper::FromJson<int>(text).empty()) << text;
    }
    EXPECT_FALSE(log.Lines().empty());
}

}  // namespace
