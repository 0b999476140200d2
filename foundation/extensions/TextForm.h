#pragma once

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/extensions/EnumInfo.h"

// The text form of a plain value, as the app shows and compares it: texts as they are, "True"/"False",
// integers in decimal, floats in their shortest round-trip form, described enumerators by name (others
// by number), and anything with a Name() (scene objects, sprites) by its name.
template <class V>
concept HasTextForm = std::is_arithmetic_v<V> || std::is_enum_v<V> ||
    std::is_convertible_v<const V&, std::string_view> || std::is_pointer_v<V> || requires(const V& value) {
    value.Name();
};

class TextForm {
public:
    template <HasTextForm V>
    static std::string Of(const V& value) {
        if constexpr (std::is_same_v<V, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_same_v<V, const char*> || std::is_same_v<V, char*>) {
            return value ? std::string(value) : std::string();
        } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_enum_v<V>) {
            if constexpr (DescribedEnum<V>) {
                if (const auto* entry = EnumEntries<V>::ByValue(value)) return std::string(entry->name);
            }
            return std::to_string(static_cast<long long>(value));
        } else if constexpr (std::is_arithmetic_v<V>) {
            char buffer[64];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
            return std::string(buffer, result.ptr);
        } else if constexpr (std::is_pointer_v<V>) {
            return value ? Of(*value) : std::string();
        } else {
            return std::string(value.Name());
        }
    }
};
