/*
 * Covers small independent helpers for enums, lists, rounding, integer parsing, random draws, URL
 * file names and copies. Tables pair inputs with expected results, and unusable input gives a
 * fallback value, sometimes with a log line. The random test depends on the shared engine::Random
 * state, which it seeds twice to replay the same draws.
 */
#include "foundation/utilities/Utilities.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "engine/core/Random.h"

namespace {

// The gap between 1 and 5 provides numbers such as 3 that belong to no enumerator.
enum class Shape { Circle = 0, Square = 1, Star = 5 };

}  // namespace

template <>
struct EnumInfo<Shape> {
    static constexpr std::string_view kTypeName = "Shape";
    static constexpr EnumEntry<Shape> kEntries[] = {
        {Shape::Circle, "Circle"}, {Shape::Square, "Square"}, {Shape::Star, "Star"}};
};

namespace {

TEST(UtilitiesNumbersTest, ToEnumGivesTheDefaultForAnythingItCannotName) {
    struct Case {
        const char* text;
        Shape expected;
    };
    // Names must match exactly, including case, and digits must equal the value of an enumerator.
    // So "5" gives Star, while "3" falls into the gap and " 1" fails on its space.
    const Case cases[] = {{"Square", Shape::Square}, {"1", Shape::Square},      {"5", Shape::Star},
                          {"", Shape::Circle},       {"square", Shape::Circle}, {"3", Shape::Circle},
                          {" 1", Shape::Circle},     {"Star!", Shape::Circle}};
    for (const auto& c : cases) EXPECT_EQ(Utilities::ToEnum(c.text, Shape::Circle), c.expected) << c.text;
    // A second default shows that the passed value is returned and not simply the first
    // enumerator.
    EXPECT_EQ(Utilities::ToEnum("nope", Shape::Star), Shape::Star);
}

TEST(UtilitiesNumbersTest, NextOfWrapsToTheFirstElement) {
    const std::vector<int> list{1, 2, 3};
    EXPECT_EQ(Utilities::NextOf(list, 3), 1);
    EXPECT_EQ(Utilities::NextOf(list, 2), 3);
    // 9 is not in the list and gives the first element, the same answer as wrapping from the last
    // one.
    EXPECT_EQ(Utilities::NextOf(list, 9), 1);
    EXPECT_EQ(Utilities::NextOf(std::vector<int>{2, 7, 2}, 2), 7);  // the first occurrence counts
    testsupport::LogCapture log;
    // With no first element to return, the result is a default int, and the log line is what tells
    // it from a real 0.
    EXPECT_EQ(Utilities::NextOf(std::vector<int>{}, 1), 0);
    EXPECT_TRUE(log.Contains("empty"));
}

TEST(UtilitiesNumbersTest, ZipStopsAtTheShorterSequence) {
    const std::vector<int> numbers{1, 2, 3};
    const std::vector<std::string> names{"a", "b"};
    const auto zipped =
        Utilities::Zip(numbers, names, [](int n, const std::string& s) { return s + std::to_string(n); });
    EXPECT_EQ(zipped, (std::vector<std::string>{"a1", "b2"}));
    EXPECT_TRUE(Utilities::Zip(std::vector<int>{}, names, [](int, const std::string&) { return 0; }).empty());
}

TEST(UtilitiesNumbersTest, NumberHelpers) {
    // The second argument is a percentage: 200 * 15 / 100 = 30.
    EXPECT_FLOAT_EQ(Utilities::Fraction(200, 15), 30);
    // The limits are reversed here: 4 is below the minimum 5, so 5 is returned although it lies
    // above the maximum 3.
    EXPECT_EQ(Utilities::LimitToRange(4, 5, 3), 5);  // the minimum is tested first
    EXPECT_EQ(Utilities::LimitToRange(9, 1, 3), 3);
    EXPECT_EQ(Utilities::LimitToRange(2, 1, 3), 2);
    EXPECT_TRUE(Utilities::DifferenceCompare(1.0f, 1.05f, 0.1f));
    // 1.5 and 0.5 are exact in binary, so the difference equals the tolerance and the boundary is
    // tested without rounding noise.
    EXPECT_FALSE(Utilities::DifferenceCompare(1.0f, 1.5f, 0.5f));  // strictly less than the tolerance
}

TEST(UtilitiesNumbersTest, GetIntFromStringReadsEveryRunOfDigits) {
    EXPECT_EQ(Utilities::GetIntFromString("a12b3"), (std::vector<std::int32_t>{12, 3}));
    // Leading zeros vanish and the minus sign is not part of a run, so -4 is read as 4.
    EXPECT_EQ(Utilities::GetIntFromString("007x-4"), (std::vector<std::int32_t>{7, 4}));
    EXPECT_TRUE(Utilities::GetIntFromString("none").empty());
    testsupport::LogCapture log;
    // The middle run does not fit an int32; it is left out and reading goes on, so positions in
    // the result need not match those in the text.
    EXPECT_EQ(Utilities::GetIntFromString("1 99999999999 2"), (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE(log.Contains("beyond an int"));
}

TEST(UtilitiesNumbersTest, IntegerParsing) {
    struct Case {
        std::optional<std::string_view> text;
        std::int32_t toInt;
        std::uint32_t tryParse;  // fail result 77
    };
    // ToInt is signed and falls back to 0, the other is unsigned and falls back to the 77 passed
    // in. 2147483648 is one past the int32 maximum but fits a uint32; 4294967296 is one past that
    // as well. Surrounding spaces are accepted, while trailing letters and fractions are not.
    const Case cases[] = {
        {"12", 12, 12},        {"12a", 0, 77}, {" 42 ", 42, 42},      {"-5", -5, 77},
        {"+8", 8, 8},          {"", 0, 77},    {std::nullopt, 0, 77}, {"2147483648", 0, 2147483648u},
        {"4294967296", 0, 77}, {"1.5", 0, 77},
    };
    for (const auto& c : cases) {
        const std::string label(c.text.value_or("<absent>"));
        EXPECT_EQ(Utilities::ToInt(c.text), c.toInt) << label;
        EXPECT_EQ(Utilities::TryParseConvinience(c.text, 77), c.tryParse) << label;
    }
}

TEST(UtilitiesNumbersTest, RoundToSendsHalvesToTheEvenNeighbour) {
    struct Case {
        float value;
        int digits;
        float expected;
    };
    // 0.125 and 0.375 are exact in binary, so they are true ties at two digits: 12.5 goes to the
    // even 12 and 37.5 to the even 38. 1.2344 is no tie and simply rounds down.
    const Case cases[] = {{2.5f, 0, 2.0f},    {3.5f, 0, 4.0f},      {-2.5f, 0, -2.0f}, {0.125f, 2, 0.12f},
                          {0.375f, 2, 0.38f}, {1.2344f, 3, 1.234f}, {7.0f, 1, 7.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Utilities::RoundTo(c.value, c.digits), c.expected) << c.value;
}

TEST(UtilitiesNumbersTest, RandomNumberAroundDrawsThreeTimesInOrder) {
    engine::Random::InitState(7);
    const float result = Utilities::GetRandomNumberAround(10, 2, 1);
    // Seeding again with 7 restarts the same sequence, so the draws can be repeated by hand. The
    // order is part of the result: upper bound, lower bound, then the value between them.
    engine::Random::InitState(7);
    const float a = engine::Random::Range(10.0f, 12.0f);
    const float b = engine::Random::Range(9.0f, 10.0f);
    // b is at most 10 and a at least 10, so this range cannot be reversed.
    const float expected = engine::Random::Range(b, a);
    EXPECT_EQ(result, expected);
    for (int i = 0; i < 100; ++i) {
        const float drawn = Utilities::GetRandomNumberAround(10, 2, 1);
        // The limits are 10 - 1 = 9 and 10 + 2 = 12, the furthest the two drawn bounds can reach.
        EXPECT_GE(drawn, 9.0f);
        EXPECT_LE(drawn, 12.0f);
    }
}

TEST(UtilitiesNumbersTest, FileNameIsTheDecodedBaseOfTheLastSegment) {
    struct Case {
        const char* url;
        const char* expected;
    };
    // Query and fragment must go before the last slash is looked for, or "?x=1.2/y" would give y.
    // The name then ends at its first dot, so clip.b.mp4 becomes clip, and %20 is decoded to a
    // space. A path ending in a slash has an empty last segment.
    const Case cases[] = {
        {"https://host.test/media/Version.json", "Version"},
        {"https://host.test/a/clip.b.mp4?x=1.2/y", "clip"},
        {"https://host.test/a/My%20Song.mp3#part.2", "My Song"},
        {"https://host.test/dir/", ""},
        {"noext", "noext"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Utilities::GetFileName(c.url), c.expected) << c.url;
}

TEST(UtilitiesNumbersTest, CloneIsAnIndependentCopy) {
    struct Record {
        std::vector<std::string> names;
        int count = 0;
    };
    Record original{{"a"}, 1};
    Record copy = Utilities::Clone(original);
    // Changes the copy's vector after cloning; if the two shared storage, the original would grow
    // to two names as well.
    copy.names.push_back("b");
    EXPECT_EQ(original.names.size(), 1u);
    EXPECT_EQ(copy.count, 1);
}

}  // namespace
