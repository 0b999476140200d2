#pragma once

// Names and description texts of an enumeration, declared once next to the enumeration:
//
//   enum class EFileType { Video = 0, Audio = 1 };
//   template <> struct EnumInfo<EFileType> {
//       static constexpr std::string_view kTypeName = "EFileType";
//       static constexpr EnumEntry<EFileType> kEntries[] = {
//           {EFileType::Video, "Video", ".avi|.mp4"},
//           {EFileType::Audio, "Audio", ".mp3"},
//       };
//   };
//
// An empty description means the enumerator has none (its name stands in). EnumeratorExtensions and
// Utilities::ToEnum read these tables; an enumeration without one is refused when compiling.

#include <concepts>
#include <optional>
#include <string_view>
#include <type_traits>

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
    std::string_view description = {};
};

template <class E>
struct EnumInfo;

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires {
    { EnumInfo<E>::kTypeName } -> std::convertible_to<std::string_view>;
    EnumInfo<E>::kEntries[0];
};

// Lookups over a described enumeration's table.
template <DescribedEnum E>
struct EnumEntries {
    static constexpr auto& Table() { return EnumInfo<E>::kEntries; }

    static constexpr const EnumEntry<E>* ByValue(E value) {
        for (const auto& entry : Table()) {
            if (entry.value == value) return &entry;
        }
        return nullptr;
    }
    static constexpr const EnumEntry<E>* ByName(std::string_view name) {
        for (const auto& entry : Table()) {
            if (entry.name == name) return &entry;
        }
        return nullptr;
    }
    static constexpr std::optional<E> ByNumber(long long number) {
        for (const auto& entry : Table()) {
            if (static_cast<long long>(entry.value) == number) return entry.value;
        }
        return std::nullopt;
    }
};
