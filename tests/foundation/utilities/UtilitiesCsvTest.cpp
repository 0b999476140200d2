/*
 * Covers turning CSV text into a JSON array, where the first line supplies the keys and later
 * lines become objects. Fields that are valid JSON numbers are written bare, the others as
 * strings. Results are compared as exact text or parsed back, which also proves that they are
 * well-formed JSON.
 */
#include "foundation/utilities/Utilities.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "LogCapture.h"

namespace {

// EXPECT_TRUE records a failure but does not stop, so the absent case still needs the second
// branch to avoid reading an empty optional.
nlohmann::ordered_json Parsed(const std::optional<std::string>& text) {
    EXPECT_TRUE(text);
    return text ? nlohmann::ordered_json::parse(*text) : nlohmann::ordered_json();
}

TEST(UtilitiesCsvTest, RowsBecomeObjectsWithBareNumbers) {
    // The blank line yields no object. x8 is not a number and the trailing comma leaves an empty
    // last field, so both become strings.
    const auto text = Utilities::GetJsonFromCSV("name,age,score\nAnna,7,1.5\n\nBen,x8,\n");
    EXPECT_EQ(*text,
              "[\n"
              "  {\n"
              "    \"name\": \"Anna\",\n"
              "    \"age\": 7,\n"
              "    \"score\": 1.5\n"
              "  },\n"
              "  {\n"
              "    \"name\": \"Ben\",\n"
              "    \"age\": \"x8\",\n"
              "    \"score\": \"\"\n"
              "  }\n"
              "]");
}

TEST(UtilitiesCsvTest, ShortLinesPairOnlyWhatTheyHave) {
    // The first row has two fields for three keys, so c is left out of it; the second has four, so
    // its 4 is dropped.
    const auto rows = Parsed(Utilities::GetJsonFromCSV("a,b,c\n1,2\n1,2,3,4"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].size(), 2u);
    EXPECT_EQ(rows[1].size(), 3u);
    EXPECT_EQ(rows[1]["c"], 3);
}

TEST(UtilitiesCsvTest, FieldsThatWouldBreakJsonStayTexts) {
    // Quotes and backslashes are escaped; "1." and "+2" are no JSON numbers; CR LF line ends are trimmed.
    const auto rows = Parsed(Utilities::GetJsonFromCSV("say,n,m\r\nhe said \"hi\\\",1.,+2\r\n"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["say"], "he said \"hi\\\"");
    EXPECT_EQ(rows[0]["n"], "1.");
    EXPECT_EQ(rows[0]["m"], "+2");
}

TEST(UtilitiesCsvTest, NumbersBeyondADoubleStayTexts) {
    // 1e400 is valid JSON number syntax but exceeds the largest double, about 1.8e308, so syntax
    // alone does not decide what is written bare.
    const auto rows = Parsed(Utilities::GetJsonFromCSV("big,small\n1e400,-1e400\n"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["big"], "1e400");
    EXPECT_EQ(rows[0]["small"], "-1e400");
}

TEST(UtilitiesCsvTest, HeaderOnlyGivesAnEmptyArrayAndNoTextGivesNothing) {
    // A header without rows is a success with an empty array, whereas text without a header gives
    // no result at all.
    EXPECT_EQ(Utilities::GetJsonFromCSV("a,b\n"), "[]");
    EXPECT_FALSE(Utilities::GetJsonFromCSV(std::nullopt));
    testsupport::LogCapture log;
    EXPECT_FALSE(Utilities::GetJsonFromCSV("\n\n"));
    EXPECT_TRUE(log.Contains("no header"));
}

}  // namespace
