#pragma once

#include <any>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "foundation/extensions/TextForm.h"

// A copy of one field's value of any type, with its text form and whether it is the "no value / default"
// of its type: zero numbers, false, the default enumerator and all-zero value records are defaults; an
// empty optional, a null pointer or an empty handle hold no value; a text always holds one.
class FieldValue {
public:
    FieldValue() = default;

    template <class V>
    static FieldValue Of(V value) {
        FieldValue field;
        field.isDefault_ = IsDefaultOf(value);
        field.text_ = TextOf(value);
        field.equals_ = [](const std::any& a, const std::any& b) {
            const V* x = std::any_cast<V>(&a);
            const V* y = std::any_cast<V>(&b);
            if constexpr (std::equality_comparable<V>)
                return x && y && *x == *y;
            else
                return false;
        };
        field.value_ = std::move(value);
        return field;
    }

    bool HasValue() const { return value_.has_value(); }
    // Default value of its type, or no value at all.
    bool IsDefault() const { return isDefault_; }
    const std::string& Text() const { return text_; }
    template <class V>
    const V* Get() const {
        return std::any_cast<V>(&value_);
    }
    bool operator==(const FieldValue& other) const {
        if (!HasValue() || !other.HasValue()) return HasValue() == other.HasValue();
        return equals_ && value_.type() == other.value_.type() && equals_(value_, other.value_);
    }

private:
    template <class V>
    static bool IsDefaultOf(const V& value) {
        if constexpr (std::is_convertible_v<const V&, std::string_view>)
            return false;
        else if constexpr (std::is_pointer_v<V>)
            return value == nullptr;
        else if constexpr (requires { value.has_value(); })
            return !value.has_value();
        else if constexpr (std::is_constructible_v<bool, const V&> && !std::is_arithmetic_v<V>)
            return !static_cast<bool>(value);
        else if constexpr (std::equality_comparable<V> && std::is_default_constructible_v<V>)
            return value == V{};
        else
            return false;
    }
    template <class V>
    static std::string TextOf(const V& value) {
        if constexpr (requires { TextForm::Of(value); })
            return TextForm::Of(value);
        else if constexpr (requires { value.has_value(); })
            return value.has_value() ? TextOf(*value) : std::string();
        else
            return std::string();
    }

    std::any value_;
    std::string text_;
    bool isDefault_ = true;
    bool (*equals_)(const std::any&, const std::any&) = nullptr;
};
