/*
 * Feeds the same texts to the three number readers, signed, unsigned and floating point, and
 * checks that each gives the expected number or nothing. A text may suit one reader and not
 * another.
 */
#include "foundation/binding/ValueType.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Text to number takes one optional sign; "+-5" must not slip through as -5.
TEST(ValueTypeTest, TextBecomesANumberWithAtMostOneSign) {
    const struct {
        const char* text;
        // An empty optional means that the reader must refuse the text. "-5" is fine as signed and
        // as real but not as unsigned, and "+0.25" is only a real. Blanks around the number are
        // skipped, but a blank between sign and digits is not.
        std::optional<long long> whole;
        std::optional<unsigned long long> unsignedWhole;
        std::optional<double> real;
    } cases[] = {
        {"5", 5, 5u, 5.0},
        {" +5 ", 5, 5u, 5.0},
        {"-5", -5, std::nullopt, -5.0},
        {"+0.25", std::nullopt, std::nullopt, 0.25},
        {"-0.25", std::nullopt, std::nullopt, -0.25},
        {"+-5", std::nullopt, std::nullopt, std::nullopt},
        {"+-0.25", std::nullopt, std::nullopt, std::nullopt},
        {"++5", std::nullopt, std::nullopt, std::nullopt},
        {"-+5", std::nullopt, std::nullopt, std::nullopt},
        {"--5", std::nullopt, std::nullopt, std::nullopt},
        {"+", std::nullopt, std::nullopt, std::nullopt},
        {"+ 5", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        ValueType::Scalar text;
        text.kind = ValueType::Scalar::Kind::Text;
        text.text = c.text;
        EXPECT_EQ(ValueType::ToSigned(text), c.whole) << c.text;
        EXPECT_EQ(ValueType::ToUnsigned(text), c.unsignedWhole) << c.text;
        EXPECT_EQ(ValueType::ToDouble(text), c.real) << c.text;
    }
}

}  // namespace
