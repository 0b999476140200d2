#pragma once

#include <charconv>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace engine {

// Names of an enum's values, written once as a constexpr table:
//   constexpr EnumTable<Sound>::Entry kSoundNames[] = {{Sound::Music, "Music"}, {Sound::Effects, "Sound"}};
// Stored files hold either the name or the number, so both are read back.
template <class E>
class EnumTable {
public:
    static_assert(std::is_enum_v<E>);
    using Underlying = std::underlying_type_t<E>;
    struct Entry {
        E value;
        std::string_view name;
    };

    constexpr EnumTable(std::span<const Entry> entries) : entries_(entries) {}

    constexpr std::optional<E> FromName(std::string_view name) const {
        for (const auto& entry : entries_) {
            if (entry.name == name) return entry.value;
        }
        return std::nullopt;
    }
    // Only numbers that name a value of the table.
    constexpr std::optional<E> FromNumber(long long number) const {
        for (const auto& entry : entries_) {
            if (static_cast<long long>(entry.value) == number) return entry.value;
        }
        return std::nullopt;
    }
    // A name, or a decimal number in text.
    std::optional<E> FromText(std::string_view text) const {
        if (auto byName = FromName(text)) return byName;
        long long number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
        return FromNumber(number);
    }
    constexpr std::string_view Name(E value) const {
        for (const auto& entry : entries_) {
            if (entry.value == value) return entry.name;
        }
        return {};
    }

private:
    std::span<const Entry> entries_;
};

}  // namespace engine
