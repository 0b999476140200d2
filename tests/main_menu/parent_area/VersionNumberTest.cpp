/*
 * Checks how version texts are parsed, compared and made from floats, and how escapes in the
 * update text are decoded.
 */
#include "main_menu/parent_area/VersionNumber.h"

#include <gtest/gtest.h>

#include "main_menu/parent_area/UpdateText.h"

namespace {

TEST(VersionNumberTest, VersionsCompareByTheirParts) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    // Parts compare as whole numbers, so 1.19 is above 1.2 because 19 is above 2. A missing part
    // counts as zero, which makes 1.2 equal to 1.2.0.
    constexpr Case kCases[] = {
        {"1.19", "1.2", 1},  {"1.2", "1.19", -1}, {"1.2", "1.2", 0},   {"1.2", "1.2.0", 0},
        {"1.9", "1.10", -1}, {"2", "1.99", 1},    {"1.0.1", "1.0", 1},
    };
    for (const auto& c : kCases) {
        const auto a = VersionNumber::Parse(c.a), b = VersionNumber::Parse(c.b);
        ASSERT_TRUE(a && b) << c.a << " " << c.b;
        const int order = VersionNumber::Compare(*a, *b);
        // Reduces the result to -1, 0 or 1, so the test relies on its sign and not its size.
        EXPECT_EQ((order > 0) - (order < 0), c.order) << c.a << " vs " << c.b;
    }
}

TEST(VersionNumberTest, TextsThatAreNoVersionGiveNothing) {
    for (const char* text : {"", "1.", ".1", "1..2", "1.2b", "one", "-1.2", "1.2 "})
        EXPECT_FALSE(VersionNumber::Parse(text)) << '"' << text << '"';
}

TEST(VersionNumberTest, RemoteFloatsReadAsTheirShortestText) {
    EXPECT_EQ(VersionNumber::FromFloat(1.2f), "1.2");
    EXPECT_EQ(VersionNumber::FromFloat(1.19f), "1.19");
    EXPECT_EQ(VersionNumber::FromFloat(1.0f), "1");
}

TEST(UpdateTextTest, EscapesBecomeCharactersAndMalformedOnesStayLiteral) {
    struct Case {
        const char* in;
        const char* out;
    };
    // A surrogate pair joins into one four-byte UTF-8 character, while either half alone stays as
    // written. An unknown escape such as \q loses its backslash, but a backslash at the end or
    // before a real line break is kept.
    const Case kCases[] = {
        {"Update now.", "Update now."},
        {R"(First.\nSecond.)", "First.\nSecond."},
        {R"(a\tb)", "a\tb"},
        {R"(\u00e9t\u00E9)", "\xC3\xA9t\xC3\xA9"},
        {R"(\ud83c\udf88)", "\xF0\x9F\x8E\x88"},
        {R"(\q\\)", "q\\"},
        {"ends with \\", "ends with \\"},
        {R"(\u12)", R"(\u12)"},
        {R"(\u12zz)", R"(\u12zz)"},
        {R"(\ud83c alone)", R"(\ud83c alone)"},
        {R"(\udf88)", R"(\udf88)"},
        {"line\\\nnext", "line\\\nnext"},
        {"", ""},
    };
    for (const auto& c : kCases) EXPECT_EQ(UpdateText::DecodeUnicode(c.in), c.out) << c.in;
}

}  // namespace
