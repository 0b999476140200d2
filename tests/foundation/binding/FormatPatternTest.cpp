/*
 * Checks FormatPattern::Format, which puts one value into a pattern such as {0:00} and returns
 * either a text or an error. The first test compares good patterns with their exact texts, the
 * second compares percent texts with plain ones digit by digit, and the last makes sure that
 * malformed patterns are reported through the result. The patterns follow the composite format
 * strings of .NET.
 */
#include "foundation/binding/FormatPattern.h"

#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <string>

namespace {

TEST(FormatPatternTest, PutsTheValueInAtEachPlaceholder) {
    const struct {
        // Doubled braces stand for one literal brace, so {{{0}}} with 1 gives {1}. A number after
        // the comma is a width, applied after formatting: {0,4:00} turns 3 into 03 and then pads
        // it on the left to four characters. A negative width pads on the right.
        const char* pattern;
        FieldValue value;
        // Some results are easy to break: 2.25 with one decimal rounds away from zero to 2.3, a
        // trailing comma divides by a thousand so that 12345 shows as 12, and -0.001 loses its
        // sign once it rounds to 00.
        const char* expected;
    } cases[] = {
        {"{0:000}", FieldValue::Of(7), "007"},
        {"{0:0.00}", FieldValue::Of(3.14159), "3.14"},
        {"Score: {0}", FieldValue::Of(42), "Score: 42"},
        {"{0}", FieldValue::Of(7.5f), "7.5"},
        {"{0} and {0}", FieldValue::Of(1), "1 and 1"},
        {"{{{0}}}", FieldValue::Of(1), "{1}"},
        {"{0,5}", FieldValue::Of(42), "   42"},
        {"{0,-5}|", FieldValue::Of(42), "42   |"},
        {"{0,4:00}", FieldValue::Of(3), "  03"},
        {"{0}", FieldValue::Of(true), "True"},
        {"{0:000}", FieldValue::Of<std::string>("abc"), "abc"},  // formats apply to numbers only
        {"[{0}]", FieldValue(), "[]"},
        // standard formats
        {"{0:D4}", FieldValue::Of(-12), "-0012"},
        {"{0:F1}", FieldValue::Of(2), "2.0"},
        {"{0:F}", FieldValue::Of(2.5), "2.50"},
        {"{0:N0}", FieldValue::Of(1234567), "1,234,567"},
        {"{0:N2}", FieldValue::Of(-1234.5), "-1,234.50"},
        {"{0:P0}", FieldValue::Of(0.25), "25 %"},
        {"{0:X}", FieldValue::Of(255), "FF"},
        {"{0:x4}", FieldValue::Of(255), "00ff"},
        {"{0:E2}", FieldValue::Of(12345.0), "1.23E+004"},
        {"{0:G3}", FieldValue::Of(3.14159), "3.14"},
        {"{0:G99}", FieldValue::Of(1e-300),
         "1.0000000000000000250590918352087596856961468077037052499253423199004660431840514846763028121819501E-300"},
        {"{0:g60}", FieldValue::Of(-1e300), "-1.00000000000000005250476025520442024870446858110815915491585e+300"},
        {"{0:P0}", FieldValue::Of(18446744073709551615ull), "1,844,674,407,370,955,161,500 %"},  // every digit kept
        // custom formats
        {"{0:0.#}", FieldValue::Of(2.0), "2"},
        {"{0:0.#}", FieldValue::Of(2.25), "2.3"},
        {"{0:#.##}", FieldValue::Of(0.5), ".5"},
        {"{0:#,##0.0}", FieldValue::Of(1234.56), "1,234.6"},
        {"{0:0,}", FieldValue::Of(12345), "12"},
        {"{0:0%}", FieldValue::Of(0.5), "50%"},
        {"{0:0;(0)}", FieldValue::Of(-5), "(5)"},
        {"{0:0;(0);zero}", FieldValue::Of(0), "zero"},
        {"{0:00 'pts'}", FieldValue::Of(5), "05 pts"},
        {"{0:00}", FieldValue::Of(-0.001), "00"},
        {"{0:0}", FieldValue::Of(12345), "12345"},
    };
    for (const auto& c : cases) {
        const FormatPattern::Result result = FormatPattern::Format(c.pattern, c.value);
        EXPECT_TRUE(result.Ok()) << c.pattern << ": " << result.error;
        EXPECT_EQ(result.text, c.expected) << c.pattern;
    }
}

// A percent text is the plain fixed-point text with its point moved two places, the same exact digits
// rounded at the same place; near the top of the double range the scaled value would not fit a double.
TEST(FormatPatternTest, PercentMovesThePointOfThePlainDigits) {
    // The double nearest to 2.675 lies slightly below it, so two decimals give 2.67 and the
    // percent text must be 267%. Multiplying by 100 first could land on 267.5 and round up to 268.
    const struct {
        double value;
        const char* percent;
        // The extra decimals make up for the moved point: P alone shows two decimals, so it is
        // paired with F4, and P5 with F7.
        const char* plain;  // two more decimals than `percent`
        const char* suffix;
    } cases[] = {
        {2.675, "{0:0%}", "{0:0.00}", "%"},  // just below the midpoint: 267%, as 2.67
        {1e307, "{0:0%}", "{0:0.00}", "%"},  {1e307, "{0:0.00%}", "{0:0.0000}", "%"},
        {-1e307, "{0:0%}", "{0:0.00}", "%"}, {1e307, "{0:P}", "{0:F4}", " %"},
        {1e307, "{0:P5}", "{0:F7}", " %"},   {-std::numeric_limits<double>::max(), "{0:P0}", "{0:F2}", " %"},
    };
    // Drops points, group commas and percent signs, so 267% and 2.67 both become 267. The cast is
    // needed because isdigit is undefined for negative char values.
    auto signAndDigits = [](const std::string& text) {
        std::string kept;
        for (char c : text) {
            if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) kept += c;
        }
        return kept;
    };
    for (const auto& c : cases) {
        const FormatPattern::Result percent = FormatPattern::Format(c.percent, FieldValue::Of(c.value));
        const FormatPattern::Result plain = FormatPattern::Format(c.plain, FieldValue::Of(c.value));
        ASSERT_TRUE(percent.Ok() && plain.Ok()) << c.percent;
        // The suffix is checked apart, since the digit comparison below throws it away.
        EXPECT_TRUE(percent.text.ends_with(c.suffix)) << c.percent << ": " << percent.text;
        EXPECT_EQ(signAndDigits(percent.text), signAndDigits(plain.text)) << c.percent;
    }
}

TEST(FormatPatternTest, AMalformedPatternIsAnError) {
    // The value is 1.5 on purpose: D takes whole numbers only, so {0:D} is an error here although
    // {0:D4} works for an integer above.
    for (const char* pattern :
         {"{0", "{1}", "}", "a } b", "{a}", "{}", "{0,}", "{0:0", "{0:D}", "{0:Q}", "{0:'open}"}) {
        const FormatPattern::Result result = FormatPattern::Format(pattern, FieldValue::Of(1.5));
        EXPECT_FALSE(result.Ok()) << pattern;
    }
    // There is a single argument, so index 1 is out of range and has a message of its own,
    // different from the one for broken syntax.
    EXPECT_EQ(FormatPattern::Format("{1}", FieldValue::Of(1)).error,
              "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
    EXPECT_EQ(FormatPattern::Format("{0", FieldValue::Of(1)).error, "Input string was not in a correct format.");
}

}  // namespace
