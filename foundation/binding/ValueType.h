#pragma once

#include <cmath>
#include <concepts>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "foundation/singletons/TypeName.h"
#include "foundation/utilities/fields/FieldValue.h"

// What a method that returns nothing gives as its value type.
struct VoidValue {
    bool operator==(const VoidValue&) const = default;
};

// The value type of a bindable member: its name for messages, whether a value is of it, and the standard
// conversion into it (between numbers, to and from text, booleans). One object per type, so two types
// compare by address: `ValueTypeOf<int>`.
class ValueType {
public:
    using NameFn = std::string (*)();
    using HoldsFn = bool (*)(const FieldValue&);
    using ConvertFn = std::optional<FieldValue> (*)(const FieldValue&);

    constexpr ValueType(NameFn name, HoldsFn holds, ConvertFn convert, bool isText)
        : name_(name), holds_(holds), convert_(convert), isText_(isText) {}
    ValueType(const ValueType&) = delete;
    ValueType& operator=(const ValueType&) = delete;

    std::string Name() const { return name_(); }
    bool IsText() const { return isText_; }
    bool Holds(const FieldValue& value) const { return holds_(value); }
    // The value itself when it is of this type; empty when no standard conversion leads here.
    std::optional<FieldValue> Convert(const FieldValue& value) const { return convert_(value); }
    bool operator==(const ValueType& other) const { return this == &other; }

    // A plain value read as one of the scalar kinds the conversion knows.
    struct Scalar {
        enum class Kind { Bool, Signed, Unsigned, Floating, Text };
        Kind kind = Kind::Text;
        bool boolean = false;
        long long signedValue = 0;
        unsigned long long unsignedValue = 0;
        double floating = 0;
        std::string text;
    };
    static std::optional<Scalar> ReadScalar(const FieldValue& value);
    static std::optional<bool> ToBool(const Scalar& scalar);
    static std::optional<long long> ToSigned(const Scalar& scalar);
    static std::optional<unsigned long long> ToUnsigned(const Scalar& scalar);
    static std::optional<double> ToDouble(const Scalar& scalar);
    static std::optional<std::string> ToText(const FieldValue& value);

    template <class V>
    static std::string NameOf();
    template <class V>
    static bool HoldsAs(const FieldValue& value) {
        return value.Get<V>() != nullptr;
    }
    template <class V>
    static std::optional<FieldValue> ConvertTo(const FieldValue& value);

private:
    NameFn name_;
    HoldsFn holds_;
    ConvertFn convert_;
    bool isText_;
};

template <class V>
inline constexpr ValueType ValueTypeOf{&ValueType::NameOf<V>, &ValueType::HoldsAs<V>, &ValueType::ConvertTo<V>,
                                       std::is_same_v<V, std::string>};

template <class V>
std::string ValueType::NameOf() {
    if constexpr (std::is_same_v<V, std::string>)
        return "string";
    else if constexpr (std::is_same_v<V, bool>)
        return "bool";
    else if constexpr (std::is_same_v<V, int>)
        return "int";
    else if constexpr (std::is_same_v<V, float>)
        return "float";
    else if constexpr (std::is_same_v<V, double>)
        return "double";
    else if constexpr (std::is_same_v<V, VoidValue>)
        return "void";
    else
        return TypeName::Full<V>();
}

template <class V>
std::optional<FieldValue> ValueType::ConvertTo(const FieldValue& value) {
    if (value.Get<V>()) return value;
    if constexpr (std::is_same_v<V, std::string>) {
        if (auto text = ToText(value)) return FieldValue::Of<std::string>(std::move(*text));
        return std::nullopt;
    } else if constexpr (std::is_arithmetic_v<V>) {
        const auto scalar = ReadScalar(value);
        if (!scalar) return std::nullopt;
        if constexpr (std::is_same_v<V, bool>) {
            if (auto b = ToBool(*scalar)) return FieldValue::Of<bool>(*b);
        } else if constexpr (std::is_floating_point_v<V>) {
            if (auto d = ToDouble(*scalar)) return FieldValue::Of<V>(static_cast<V>(*d));
        } else if constexpr (std::is_signed_v<V>) {
            if (auto i = ToSigned(*scalar); i && std::in_range<V>(*i)) return FieldValue::Of<V>(static_cast<V>(*i));
        } else {
            if (auto u = ToUnsigned(*scalar); u && std::in_range<V>(*u)) return FieldValue::Of<V>(static_cast<V>(*u));
        }
        return std::nullopt;
    } else {
        return std::nullopt;
    }
}
