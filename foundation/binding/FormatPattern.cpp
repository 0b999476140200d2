/*
 * Formats a single value by a pattern with numbered items in braces, with widths and numeric
 * format strings. Format scans the pattern and passes each item's format to FormatValue, which
 * picks Standard for a letter with up to two digits and Custom for other formats. Numbers are
 * first reduced to a sign and a magnitude, so digits are made without a sign and it is added at
 * the end. Errors travel as a message in the Result and end the scan.
 */
#include "foundation/binding/FormatPattern.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "foundation/binding/ValueType.h"

namespace {

constexpr const char* kBadPattern = "Input string was not in a correct format.";
constexpr const char* kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
constexpr const char* kBadSpecifier = "Format specifier was invalid.";

// Whole numbers stay in an integer so that all their digits survive; a double would round large
// ones.
struct Number {
    bool integral = false;
    bool negative = false;
    unsigned long long whole = 0;  // magnitude when integral
    double real = 0;               // magnitude otherwise
    bool finite = true;
    bool nan = false;
};

std::optional<Number> ReadNumber(const FieldValue& value) {
    const auto scalar = ValueType::ReadScalar(value);
    if (!scalar) return std::nullopt;
    Number number;
    switch (scalar->kind) {
        case ValueType::Scalar::Kind::Signed:
            number.integral = true;
            number.negative = scalar->signedValue < 0;
            // Subtracting in unsigned arithmetic also works for the smallest signed value, whose
            // magnitude has no signed form: -9223372036854775808 gives 9223372036854775808.
            number.whole = number.negative ? 0ull - static_cast<unsigned long long>(scalar->signedValue)
                                           : static_cast<unsigned long long>(scalar->signedValue);
            return number;
        case ValueType::Scalar::Kind::Unsigned:
            number.integral = true;
            number.whole = scalar->unsignedValue;
            return number;
        case ValueType::Scalar::Kind::Floating:
            number.nan = std::isnan(scalar->floating);
            number.finite = std::isfinite(scalar->floating);
            // Negative zero is marked negative as well; the zero tests further on keep its minus
            // from being printed.
            number.negative = std::signbit(scalar->floating) && !number.nan;
            number.real = std::fabs(scalar->floating);
            return number;
        default:
            return std::nullopt;
    }
}

double Magnitude(const Number& number) { return number.integral ? static_cast<double>(number.whole) : number.real; }

// Integer and fraction digits of a magnitude rounded to `decimals` places.
struct Digits {
    // The whole part has at least the digit "0" when it leaves Fixed, and the fraction has exactly
    // the requested number of digits.
    std::string whole;
    std::string fraction;
};

// The digits of a magnitude times 10^shift, rounded to `decimals` places. Midpoints round away from zero on
// the value's exact decimal digits, as the standard formats do. Percent and thousands scaling move the decimal
// point in those digits instead of multiplying, so a large finite value cannot overflow to infinity and a
// large whole number keeps its digits.
Digits Fixed(const Number& number, int decimals, int shift = 0) {
    std::string all;
    std::size_t point = 0;
    if (number.integral) {
        all = std::to_string(number.whole);
        point = all.size();
    } else {
        constexpr int kGuardDigits = 20;
        // A shift to the right turns fraction digits into whole ones, so that many more are
        // needed. The guard digits keep the rounding done by snprintf well behind the digit tested
        // below.
        const int places = decimals + std::max(shift, 0) + kGuardDigits;
        // The first call just measures, since a large double can print hundreds of digits.
        const int needed = std::snprintf(nullptr, 0, "%.*f", places, number.real);
        std::vector<char> buffer(static_cast<std::size_t>(needed > 0 ? needed : 0) + 1);
        const int length = std::snprintf(buffer.data(), buffer.size(), "%.*f", places, number.real);
        all.assign(buffer.data(), length > 0 ? static_cast<std::size_t>(length) : 0);
        point = all.find('.');
        if (point == std::string::npos)
            point = all.size();
        else
            all.erase(point, 1);
    }
    // With the point removed, scaling is a move of its position. For 0.256 with one decimal and
    // shift 2 the digits are 0256..., the point moves from 1 to 3, and the result is 25.6.
    long long shifted = static_cast<long long>(point) + shift;
    if (shifted < 0) {
        // A point left of the first digit needs zeros in front: 5 with shift -3 becomes 005 with
        // the point at 0, thus .005.
        all.insert(0, static_cast<std::size_t>(-shifted), '0');
        shifted = 0;
    }
    const std::size_t end = static_cast<std::size_t>(shifted) + static_cast<std::size_t>(decimals);
    // Pads with zeros so that the digit deciding the rounding exists, even for a whole number that
    // has no fraction digits.
    if (all.size() <= end) all.resize(end + 1, '0');
    const bool up = all[end] >= '5';
    all.resize(end);
    // The carry runs left through nines. For 9.96 with one decimal, 99 becomes 00 and a 1 goes in
    // front, giving 100, which is split into 10 and 0.
    if (up) {
        std::size_t i = all.size();
        while (i > 0 && all[i - 1] == '9') all[--i] = '0';
        if (i == 0)
            all.insert(0, "1");
        else
            ++all[i - 1];
    }
    Digits digits;
    // Split by counting from the right, because the carry may have made the text one digit longer.
    digits.whole = all.substr(0, all.size() - static_cast<std::size_t>(decimals));
    digits.fraction = all.substr(all.size() - static_cast<std::size_t>(decimals));
    // With nothing but zeros the search gives npos, which min turns into the full length, so the
    // text is emptied and then set to "0".
    const std::size_t lead = std::min(digits.whole.find_first_not_of('0'), digits.whole.size());
    digits.whole.erase(0, lead);
    if (digits.whole.empty()) digits.whole = "0";
    return digits;
}

bool AllZero(const Digits& digits) {
    for (char c : digits.whole + digits.fraction) {
        if (c != '0') return false;
    }
    return true;
}

std::string Grouped(const std::string& whole) {
    std::string out;
    const std::size_t n = whole.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A comma goes where a multiple of three digits is left: 1234567 gets one before the 2 and
        // one before the 5.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += whole[i];
    }
    return out;
}

std::string NonFinite(const Number& number) {
    if (number.nan) return "NaN";
    return number.negative ? "-Infinity" : "Infinity";
}

std::string Exponential(const Number& number, int precision, char letter, int minExponentDigits) {
    // FormatValue passes at most two precision digits, so 99 decimals, the leading digit, the
    // point and the exponent fit.
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%.*e", precision, Magnitude(number));
    std::string text(buffer);
    const auto e = text.find('e');
    std::string mantissa = text.substr(0, e);
    const int exponent = std::stoi(text.substr(e + 1));
    // The exponent is rebuilt because its width differs from what snprintf writes: 1234.5 with
    // precision 2 prints as 1.23e+03 and becomes 1.23E+003 for three digits.
    std::string exponentDigits = std::to_string(exponent < 0 ? -exponent : exponent);
    while (static_cast<int>(exponentDigits.size()) < minExponentDigits) exponentDigits.insert(0, "0");
    return mantissa + letter + (exponent < 0 ? "-" : "+") + exponentDigits;
}

// Exponents written as the standard formats write them: a sign and at least two digits.
std::string ExponentStyle(std::string text, char letter) {
    const auto e = text.find('e');
    // Text without an exponent needs no change.
    if (e == std::string::npos) return text;
    const int exponent = std::stoi(text.substr(e + 1));
    std::string exponentDigits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (exponentDigits.size() < 2) exponentDigits.insert(0, "0");
    return text.substr(0, e) + (letter == 'g' || letter == 'r' ? 'e' : 'E') + (exponent < 0 ? "-" : "+") +
           exponentDigits;
}

// "%.*g" of a value, sized first: 99 significant digits and an exponent outgrow any small fixed buffer.
std::string PrintedGeneral(int precision, double value) {
    const int needed = std::snprintf(nullptr, 0, "%.*g", precision, value);
    std::vector<char> buffer(static_cast<std::size_t>(needed > 0 ? needed : 0) + 1);
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.*g", precision, value);
    return std::string(buffer.data(), length > 0 ? static_cast<std::size_t>(length) : 0);
}

// Precision 0: the shortest text that reads back as the same value.
std::string General(const Number& number, int precision, char letter) {
    // A whole number prints from its integer, without a detour through double.
    if (precision <= 0 && number.integral) return std::to_string(number.whole);
    std::string text;
    if (precision > 0) {
        text = PrintedGeneral(precision, Magnitude(number));
    } else {
        // Seventeen significant digits are enough to restore any double, so the loop ends with a
        // matching text. For 0.25 one digit gives 0.2, which reads back differently; two give
        // 0.25.
        for (int p = 1; p <= 17; ++p) {
            text = PrintedGeneral(p, number.real);
            if (std::strtod(text.c_str(), nullptr) == number.real) break;
        }
    }
    return ExponentStyle(text, letter);
}

FormatPattern::Result Fail(const char* error) { return FormatPattern::Result{{}, error}; }

// Letter and optional precision: a standard numeric format.
FormatPattern::Result Standard(const Number& number, char letter, std::optional<int> precision) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    // Comes before the letter is examined, so NaN and the infinities give their names even with an
    // unknown letter.
    if (!number.integral && !number.finite) return {NonFinite(number), {}};
    std::string body;
    bool zero = false;
    switch (upper) {
        case 'D': {
            if (!number.integral) return Fail(kBadSpecifier);
            // Precision counts digits and not the sign, which is added last: -5 with D3 gives
            // -005.
            body = std::to_string(number.whole);
            while (static_cast<int>(body.size()) < precision.value_or(0)) body.insert(0, "0");
            zero = number.whole == 0;
            break;
        }
        case 'X': {
            if (!number.integral) return Fail(kBadSpecifier);
            // Turns the magnitude back into two's-complement bits. The sign is then part of the
            // digits, which is why this case returns without reaching the minus below.
            const unsigned long long bits = number.negative ? 0ull - number.whole : number.whole;
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, letter == 'x' ? "%llx" : "%llX", bits);
            body = buffer;
            while (static_cast<int>(body.size()) < precision.value_or(0)) body.insert(0, "0");
            return {body, {}};
        }
        case 'F':
        case 'N':
        case 'P': {
            // Percent scaling is a shift of two places, so 0.256 with P1 gives 25.6 %.
            const Digits digits = Fixed(number, precision.value_or(2), upper == 'P' ? 2 : 0);
            body = upper == 'F' ? digits.whole : Grouped(digits.whole);
            if (!digits.fraction.empty()) body += "." + digits.fraction;
            if (upper == 'P') body += " %";
            // Judged on the rounded digits, so -0.001 with F2 gives 0.00 and not -0.00.
            zero = AllZero(digits);
            break;
        }
        case 'E': {
            body = Exponential(number, precision.value_or(6), letter, 3);
            zero = Magnitude(number) == 0.0;
            break;
        }
        case 'G':
        case 'R': {
            // R ignores its precision and asks for the text that reads back as the same value.
            body = General(number, upper == 'R' ? 0 : precision.value_or(0), letter);
            zero = Magnitude(number) == 0.0;
            break;
        }
        default:
            return Fail(kBadSpecifier);
    }
    return {(number.negative && !zero ? "-" : "") + body, {}};
}

// One section of a custom numeric format, with literals resolved.
struct Token {
    // Text is filled for literals and for the percent sign, which CustomSection writes out as it
    // stands; the other kinds are placeholders or marks.
    enum class Kind { Literal, Zero, Hash, Point, Comma, Percent } kind;
    std::string text;
};

std::vector<std::vector<Token>> CustomSections(std::string_view format, std::string& error) {
    // Starts with one section so that back() is valid and Custom can rely on sections[0], even
    // when the format holds no semicolon.
    std::vector<std::vector<Token>> sections(1);
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        auto& tokens = sections.back();
        switch (c) {
            case '0':
                tokens.push_back({Token::Kind::Zero, {}});
                break;
            case '#':
                tokens.push_back({Token::Kind::Hash, {}});
                break;
            case '.':
                tokens.push_back({Token::Kind::Point, {}});
                break;
            case ',':
                tokens.push_back({Token::Kind::Comma, {}});
                break;
            case '%':
                tokens.push_back({Token::Kind::Percent, "%"});
                break;
            case ';':
                sections.emplace_back();
                break;
            case '\\':
                // The escaped character is consumed here, so an escaped semicolon or zero is plain
                // text. A backslash at the very end adds nothing.
                if (i + 1 < format.size()) tokens.push_back({Token::Kind::Literal, std::string(1, format[++i])});
                break;
            case '\'':
            case '"': {
                // A quoted run is taken in one step up to the same quote sign, so the characters
                // inside lose their special meaning.
                const auto end = format.find(c, i + 1);
                if (end == std::string_view::npos) {
                    error = kBadPattern;
                    return {};
                }
                tokens.push_back({Token::Kind::Literal, std::string(format.substr(i + 1, end - i - 1))});
                i = end;
                break;
            }
            default:
                tokens.push_back({Token::Kind::Literal, std::string(1, c)});
        }
    }
    return sections;
}

std::string CustomSection(const std::vector<Token>& tokens, const Number& number, bool withSign) {
    // The shape: placeholders before and after the point, grouping, scaling by thousands, percent.
    std::size_t point = tokens.size();
    // The first point splits whole placeholders from fraction ones. Without one, point stays at
    // the token count and the whole section belongs to the left side.
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Kind::Point) {
            point = i;
            break;
        }
    }
    auto isDigit = [](const Token& t) { return t.kind == Token::Kind::Zero || t.kind == Token::Kind::Hash; };
    int wholePlaces = 0, minWhole = 0, fractionPlaces = 0, minFraction = 0, scaling = 0, percents = 0;
    bool grouping = false, seenZero = false, seenDigit = false;
    for (std::size_t i = 0; i < point; ++i) {
        const Token& t = tokens[i];
        if (isDigit(t)) {
            ++wholePlaces;
            seenZero = seenZero || t.kind == Token::Kind::Zero;
            // After the first 0, a # to its right counts as required too: #0# has three places and
            // shows at least two digits.
            if (seenZero) ++minWhole;
            seenDigit = true;
        } else if (t.kind == Token::Kind::Comma) {
            bool digitAfter = false;
            for (std::size_t j = i + 1; j < point; ++j) digitAfter = digitAfter || isDigit(tokens[j]);
            // A comma between digit placeholders asks for grouping, as in #,##0. One after the
            // last of them divides by a thousand, so 0,, shows 12345678 as 12. A comma before the
            // first placeholder has no effect.
            if (seenDigit && digitAfter)
                grouping = true;
            else if (seenDigit)
                ++scaling;
        }
    }
    for (std::size_t i = point + 1; i < tokens.size(); ++i) {
        if (isDigit(tokens[i])) {
            ++fractionPlaces;
            // Keeps the position of the last 0, so the # placeholders before it are required as
            // well: .0#0 needs three digits.
            if (tokens[i].kind == Token::Kind::Zero) minFraction = fractionPlaces;
        }
    }
    for (const Token& t : tokens) percents += t.kind == Token::Kind::Percent ? 1 : 0;

    // Each percent multiplies by 100, each scaling comma divides by 1000.
    Digits digits = Fixed(number, fractionPlaces, 2 * percents - 3 * scaling);
    // Digits asked for by a trailing # disappear when they are zero: 1.5 with 0.0## is first 1.500
    // and then 1.5.
    while (static_cast<int>(digits.fraction.size()) > minFraction && digits.fraction.back() == '0')
        digits.fraction.pop_back();
    // Tested after rounding, so -0.4 with the format 0 gives 0 without a minus.
    const bool zero = AllZero(digits);
    std::size_t lead = 0;
    while (lead < digits.whole.size() && digits.whole[lead] == '0') ++lead;
    // The lone "0" from Fixed goes away here, so # prints nothing for zero; required places bring
    // zeros back on the next line.
    std::string whole = digits.whole.substr(lead);
    while (static_cast<int>(whole.size()) < minWhole) whole.insert(0, "0");
    if (grouping) whole = Grouped(whole);

    std::string out = withSign && number.negative && !zero ? "-" : "";
    int wholeIndex = 0, fractionIndex = 0;
    const int length = static_cast<int>(whole.size());
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (isDigit(t) && i < point) {
            if (grouping) {
                // The first placeholder writes the whole grouped text and the later ones write
                // nothing, as commas no longer match single places.
                if (wholeIndex == 0) out += whole;
            } else {
                // Lines the digits up with the placeholders from the right, and the first
                // placeholder takes the surplus. For 1234 with 0-00 there are three places: the
                // first writes 12, then come the hyphen, 3 and 4, giving 12-34.
                const int k = length - wholePlaces + wholeIndex;
                if (wholeIndex == 0 && k >= 0)
                    out += whole.substr(0, static_cast<std::size_t>(k) + 1);
                else if (k >= 0)
                    out += whole[static_cast<std::size_t>(k)];
            }
            ++wholeIndex;
        } else if (isDigit(t)) {
            // Placeholders whose digits were trimmed away write nothing.
            if (fractionIndex < static_cast<int>(digits.fraction.size()))
                out += digits.fraction[static_cast<std::size_t>(fractionIndex)];
            ++fractionIndex;
        } else if (t.kind == Token::Kind::Point) {
            // The point goes when no fraction is left, so 3 with 0.## gives 3 and not "3." with a
            // bare point.
            if (!digits.fraction.empty()) out += '.';
        } else if (t.kind != Token::Kind::Comma) {
            out += t.text;
        }
    }
    return out;
}

FormatPattern::Result Custom(const Number& number, std::string_view format) {
    if (!number.integral && !number.finite) return {NonFinite(number), {}};
    std::string error;
    auto sections = CustomSections(format, error);
    if (!error.empty()) return Fail(error.c_str());
    const bool isZero = Magnitude(number) == 0.0;
    // Sections serve positive, negative and zero values in that order, and an empty one falls back
    // to the first. With 0;(0) the value -5 gives (5): the chosen section marks the sign itself,
    // so no minus is added.
    if (sections.size() >= 3 && isZero && !sections[2].empty()) return {CustomSection(sections[2], number, false), {}};
    if (sections.size() >= 2 && number.negative && !isZero && !sections[1].empty())
        return {CustomSection(sections[1], number, false), {}};
    return {CustomSection(sections[0], number, true), {}};
}

}  // namespace

FormatPattern::Result FormatPattern::FormatValue(const FieldValue& value, std::string_view format) {
    if (!value.HasValue()) return {};
    const auto number = ReadNumber(value);
    // Values that are not numbers ignore the format and give their own text. This also rules out
    // an empty format before front() is read below.
    if (!number || format.empty()) return {value.Text(), {}};
    // The length limit matters: D10 is a standard format, while D100 is read as custom text. It
    // also keeps stoi to two digits, so it cannot overflow.
    const bool standard = std::isalpha(static_cast<unsigned char>(format.front())) && format.size() <= 3 &&
                          format.substr(1).find_first_not_of("0123456789") == std::string_view::npos;
    if (standard) {
        std::optional<int> precision;
        if (format.size() > 1) precision = std::stoi(std::string(format.substr(1)));
        return Standard(*number, format.front(), precision);
    }
    return Custom(*number, format);
}

FormatPattern::Result FormatPattern::Format(std::string_view pattern, const FieldValue& value) {
    std::string out;
    std::size_t i = 0;
    const std::size_t n = pattern.size();
    auto skipSpaces = [&] {
        while (i < n && pattern[i] == ' ') ++i;
    };
    while (i < n) {
        const char c = pattern[i];
        // Outside an item a closing brace must be doubled, and the pair prints as one.
        if (c == '}') {
            if (i + 1 < n && pattern[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            return Fail(kBadPattern);
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;
        // {index[,alignment][:format]}
        if (i >= n || !std::isdigit(static_cast<unsigned char>(pattern[i]))) return Fail(kBadPattern);
        long index = 0;
        while (i < n && std::isdigit(static_cast<unsigned char>(pattern[i]))) {
            index = index * 10 + (pattern[i] - '0');
            // The limit stops the number from overflowing, however many digits the pattern has.
            if (index > 1000000) return Fail(kBadPattern);
            ++i;
        }
        skipSpaces();
        int alignment = 0;
        if (i < n && pattern[i] == ',') {
            ++i;
            skipSpaces();
            bool left = false;
            if (i < n && pattern[i] == '-') {
                // The sign is held apart because the digits are collected as a positive number. A
                // negative width means left-aligned.
                left = true;
                ++i;
            }
            if (i >= n || !std::isdigit(static_cast<unsigned char>(pattern[i]))) return Fail(kBadPattern);
            while (i < n && std::isdigit(static_cast<unsigned char>(pattern[i]))) {
                alignment = alignment * 10 + (pattern[i] - '0');
                if (alignment > 1000000) return Fail(kBadPattern);
                ++i;
            }
            if (left) alignment = -alignment;
            skipSpaces();
        }
        std::string format;
        if (i < n && pattern[i] == ':') {
            ++i;
            while (true) {
                if (i >= n) return Fail(kBadPattern);
                // A doubled closing brace is tried before a single one, so the format in {0:N2}}}
                // is N2} and the third brace ends the item.
                if (pattern[i] == '}') {
                    if (i + 1 < n && pattern[i + 1] == '}') {
                        format += '}';
                        i += 2;
                        continue;
                    }
                    break;
                }
                if (pattern[i] == '{') {
                    if (i + 1 < n && pattern[i + 1] == '{') {
                        format += '{';
                        i += 2;
                        continue;
                    }
                    return Fail(kBadPattern);
                }
                format += pattern[i++];
            }
        }
        if (i >= n || pattern[i] != '}') return Fail(kBadPattern);
        ++i;
        // Checked after the item has been read to its end, so a malformed item reports a bad
        // pattern even when its index is wrong too. There is one argument, hence index 0.
        if (index != 0) return Fail(kBadIndex);
        Result item = FormatValue(value, format);
        // A failed item returns as it is, and the text built so far is dropped.
        if (!item.Ok()) return item;
        const int width = alignment < 0 ? -alignment : alignment;
        // Width is a minimum and longer text is not cut. With {0,6:F1} the value 2.5 has three
        // characters, so three spaces go in front; with -6 they follow.
        const int pad = width - static_cast<int>(item.text.size());
        if (pad > 0) {
            if (alignment > 0) out.append(static_cast<std::size_t>(pad), ' ');
            out += item.text;
            if (alignment < 0) out.append(static_cast<std::size_t>(pad), ' ');
        } else {
            out += item.text;
        }
    }
    return {out, {}};
}
