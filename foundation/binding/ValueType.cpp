/*
 * Turns values of many plain types into one another by way of a common Scalar. ReadScalar tries a
 * table of typed readers until one matches, and the To... functions then switch on the scalar's
 * kind and widen to the largest type of their family. ConvertTo in the header narrows that result
 * to the wanted type. A failed step gives an empty optional rather than a default, so a caller can
 * tell "converted to 0" from "not convertible".
 */
#include "foundation/binding/ValueType.h"

#include <array>
#include <cctype>
#include <charconv>
#include <limits>
#include <string_view>

namespace {

using Scalar = ValueType::Scalar;
using Reader = std::optional<Scalar> (*)(const FieldValue&);

// Gives an empty result when the value does not hold a V, which lets ReadScalar go on to the next
// reader. Just the member that belongs to the chosen kind is filled; the others keep their
// defaults.
template <class V>
std::optional<Scalar> Read(const FieldValue& value) {
    const V* typed = value.Get<V>();
    if (!typed) return std::nullopt;
    Scalar scalar;
    // bool needs its own branch ahead of the numeric ones: it is not a signed type, so it would
    // otherwise end up as Unsigned.
    if constexpr (std::is_same_v<V, bool>) {
        scalar.kind = Scalar::Kind::Bool;
        scalar.boolean = *typed;
    } else if constexpr (std::is_same_v<V, std::string>) {
        scalar.kind = Scalar::Kind::Text;
        scalar.text = *typed;
    } else if constexpr (std::is_floating_point_v<V>) {
        scalar.kind = Scalar::Kind::Floating;
        scalar.floating = static_cast<double>(*typed);
    } else if constexpr (std::is_signed_v<V>) {
        scalar.kind = Scalar::Kind::Signed;
        scalar.signedValue = static_cast<long long>(*typed);
    } else {
        scalar.kind = Scalar::Kind::Unsigned;
        scalar.unsignedValue = static_cast<unsigned long long>(*typed);
    }
    return scalar;
}

// The plain types a bound member may hold and the conversion reads.
// clang-format off
constexpr std::array<Reader, 12> kReaders{
    &Read<bool>,          &Read<int>,  &Read<float>,          &Read<double>,        &Read<std::string>,
    &Read<long long>,     &Read<long>, &Read<unsigned>,       &Read<unsigned long>, &Read<unsigned long long>,
    &Read<short>,         &Read<unsigned short>,
};
// clang-format on

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts matter because tolower is undefined for negative char values, which bytes
        // above 127 can be.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// from_chars takes a '-' but no '+': a leading '+' is dropped here, and refused when another sign follows it,
// since from_chars would read "+-5" as -5.
bool SkipPlus(std::string_view& text) {
    if (text.empty() || text.front() != '+') return true;
    text.remove_prefix(1);
    // A lone "+" passes here with an empty text left over; the callers refuse that themselves.
    return text.empty() || (text.front() != '-' && text.front() != '+');
}

// The whole trimmed text must be a number: " +12 " gives 12, while "12.0" and "12abc" are refused
// because parsing stops before the end. For an unsigned N a leading '-' is refused too, and a
// number too large for N comes back as an error instead of wrapping.
template <class N>
std::optional<N> ParseWhole(std::string_view text) {
    text = Trimmed(text);
    if (!SkipPlus(text)) return std::nullopt;
    N number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

// Numbers to whole numbers round half to even, as the standard conversion does.
std::optional<double> RoundedWhole(double value) {
    // NaN and infinities have no whole number, and casting them to an integer would be undefined.
    if (!std::isfinite(value)) return std::nullopt;
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    return std::nearbyint(value);
}

}  // namespace

std::optional<ValueType::Scalar> ValueType::ReadScalar(const FieldValue& value) {
    for (Reader read : kReaders) {
        if (auto scalar = read(value)) return scalar;
    }
    return std::nullopt;
}

// Numbers are true when they differ from zero. Text has to be "true" or "false" in any letter
// case, with outer spaces ignored, so the text "1" does not convert although the number 1 does.
std::optional<bool> ValueType::ToBool(const Scalar& scalar) {
    switch (scalar.kind) {
        case Scalar::Kind::Bool:
            return scalar.boolean;
        case Scalar::Kind::Signed:
            return scalar.signedValue != 0;
        case Scalar::Kind::Unsigned:
            return scalar.unsignedValue != 0;
        case Scalar::Kind::Floating:
            return scalar.floating != 0.0;
        case Scalar::Kind::Text: {
            const std::string_view text = Trimmed(scalar.text);
            if (EqualsIgnoringCase(text, "true")) return true;
            if (EqualsIgnoringCase(text, "false")) return false;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<long long> ValueType::ToSigned(const Scalar& scalar) {
    switch (scalar.kind) {
        case Scalar::Kind::Bool:
            return scalar.boolean ? 1 : 0;
        case Scalar::Kind::Signed:
            return scalar.signedValue;
        case Scalar::Kind::Unsigned:
            // Values above the signed maximum are refused; a plain cast would turn them negative.
            if (!std::in_range<long long>(scalar.unsignedValue)) return std::nullopt;
            return static_cast<long long>(scalar.unsignedValue);
        case Scalar::Kind::Floating: {
            // Rounding comes before the range test, so the test sees exactly the number that is
            // cast. The lower bound is itself a valid long long, hence < there and >= at the top.
            const auto whole = RoundedWhole(scalar.floating);
            // 2^63 is the first double out of range.
            if (!whole || *whole < -9223372036854775808.0 || *whole >= 9223372036854775808.0) return std::nullopt;
            return static_cast<long long>(*whole);
        }
        case Scalar::Kind::Text:
            return ParseWhole<long long>(scalar.text);
    }
    return std::nullopt;
}

std::optional<unsigned long long> ValueType::ToUnsigned(const Scalar& scalar) {
    switch (scalar.kind) {
        case Scalar::Kind::Bool:
            return scalar.boolean ? 1u : 0u;
        case Scalar::Kind::Signed:
            // Refuses -1 instead of letting it wrap to the largest unsigned value.
            if (scalar.signedValue < 0) return std::nullopt;
            return static_cast<unsigned long long>(scalar.signedValue);
        case Scalar::Kind::Unsigned:
            return scalar.unsignedValue;
        case Scalar::Kind::Floating: {
            const auto whole = RoundedWhole(scalar.floating);
            // The sign is tested after rounding: -0.4 becomes -0.0, which is not below zero, and
            // gives 0, while -0.6 becomes -1 and is refused. The upper bound is 2^64, one past the
            // largest 64-bit value.
            if (!whole || *whole < 0.0 || *whole >= 18446744073709551616.0) return std::nullopt;
            return static_cast<unsigned long long>(*whole);
        }
        case Scalar::Kind::Text:
            return ParseWhole<unsigned long long>(scalar.text);
    }
    return std::nullopt;
}

std::optional<double> ValueType::ToDouble(const Scalar& scalar) {
    switch (scalar.kind) {
        case Scalar::Kind::Bool:
            return scalar.boolean ? 1.0 : 0.0;
        case Scalar::Kind::Signed:
            // Whole numbers beyond 2^53 may lose their last digits: 9007199254740993 becomes
            // 9007199254740992.
            return static_cast<double>(scalar.signedValue);
        case Scalar::Kind::Unsigned:
            return static_cast<double>(scalar.unsignedValue);
        case Scalar::Kind::Floating:
            return scalar.floating;
        case Scalar::Kind::Text: {
            std::string_view text = Trimmed(scalar.text);
            if (!SkipPlus(text)) return std::nullopt;
            double number = 0;
            // Exponents are accepted, so "1e3" gives 1000; "1e999" is out of range and refused,
            // and "1,5" fails because parsing stops at the comma.
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
            return number;
        }
    }
    return std::nullopt;
}

// No value stays no value and does not turn into a text.
std::optional<std::string> ValueType::ToText(const FieldValue& value) {
    if (!value.HasValue()) return std::nullopt;
    // Plain values and anything with a text form (named objects, described enumerators) convert; a value
    // without one is refused rather than turned into an empty text.
    if (ReadScalar(value) || !value.Text().empty()) return value.Text();
    return std::nullopt;
}
