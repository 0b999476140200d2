#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "EnumTable.h"
#include "JsonFaults.h"
#include "JsonText.h"

namespace engine {

// Reads a JSON object onto a record that already holds its defaults: a missing member, or one of the wrong
// type, keeps the record's value; unknown members are ignored; list items are appended. An integral member
// takes only a whole number its type can hold: a fraction or a number out of range (1e300, 2147483648 for
// an int) keeps the record's value with one log line, as a plain conversion would be undefined. A record type says
// how it is read with a member `void ReadJson(const JsonRecord& json)`:
//   void ReadJson(const JsonRecord& json) { json.Read("Volume", volume); json.ReadEnum("Kind", kind, kKinds); }
class JsonRecord {
public:
    explicit JsonRecord(const nlohmann::json& object) : object_(object) {}

    // A new record, read from text; empty for malformed, too deep or non-object text. Whatever is wrong in
    // the text makes one log line (JsonFaults), which names `source` (the file) when given.
    template <class T>
    static std::optional<T> Load(std::string_view text, int maxDepth = JsonText::kDefaultMaxDepth) {
        return Load<T>(text, std::string_view(), maxDepth);
    }
    template <class T>
    static std::optional<T> Load(std::string_view text, std::string_view source,
                                 int maxDepth = JsonText::kDefaultMaxDepth) {
        JsonFaults faults(source, text);
        auto value = JsonText::Parse(text, maxDepth);
        if (!value) return std::nullopt;
        if (!value->is_object()) {
            LogNotAnObject();
            return std::nullopt;
        }
        T record{};
        record.ReadJson(JsonRecord(*value));
        return record;
    }

    bool Has(std::string_view name) const { return Member(name) != nullptr; }
    const nlohmann::json* Member(std::string_view name) const {
        if (!object_.is_object()) return nullptr;
        auto it = object_.find(name);
        return it == object_.end() ? nullptr : &*it;
    }

    template <class T>
    bool Read(std::string_view name, T& field) const {
        const nlohmann::json* member = Member(name);
        if (!member || member->is_null()) return false;
        if constexpr (kIsInteger<T>) {
            if (member->is_number()) {
                const auto value = Integral<T>(*member);
                if (!value) {
                    LogOutOfRange(name, *member);
                    return false;
                }
                field = *value;
                return true;
            }
        }
        if constexpr (std::is_floating_point_v<T>) {
            // Beyond the type's range the number would become an infinity, which no JSON text can hold again.
            if (member->is_number() && std::abs(member->get<double>()) > std::numeric_limits<T>::max()) {
                LogOutOfRange(name, *member);
                return false;
            }
        }
        try {
            T value = member->get<T>();
            field = std::move(value);
            return true;
        } catch (const nlohmann::json::exception&) {
            LogWrongType(name, *member);
            return false;
        }
    }

    // An enum member given by name or by number.
    template <class E>
    bool ReadEnum(std::string_view name, E& field, const EnumTable<E>& table) const {
        const nlohmann::json* member = Member(name);
        if (!member) return false;
        std::optional<E> value;
        if (member->is_string())
            value = table.FromText(member->get_ref<const std::string&>());
        else if (member->is_number_integer()) {
            if (auto number = Integral<long long>(*member)) value = table.FromNumber(*number);
        }
        if (value) field = *value;
        return value.has_value();
    }

    // Items of an array member appended to the list; items of the wrong type are skipped with a log line.
    template <class T>
    bool ReadList(std::string_view name, std::vector<T>& list) const {
        const nlohmann::json* member = Member(name);
        if (!member || !member->is_array()) return false;
        bool outOfRangeLogged = false;
        for (const auto& item : *member) {
            if constexpr (kIsInteger<T>) {
                if (item.is_number()) {
                    if (auto value = Integral<T>(item))
                        list.push_back(*value);
                    else if (!std::exchange(outOfRangeLogged, true))
                        LogOutOfRange(name, item);
                    continue;
                }
            }
            try {
                list.push_back(item.get<T>());
            } catch (const nlohmann::json::exception&) {
                LogWrongType(name, item);
            }
        }
        return true;
    }

    // A nested record read onto its own defaults.
    template <class T>
    bool ReadRecord(std::string_view name, T& record) const {
        const nlohmann::json* member = Member(name);
        if (!member || !member->is_object()) return false;
        record.ReadJson(JsonRecord(*member));
        return true;
    }

    // The number as a T when it is a whole number T can hold; empty for fractions, infinities, numbers out of
    // T's range and anything that is no number.
    template <class T>
    static std::optional<T> Integral(const nlohmann::json& value) {
        static_assert(kIsInteger<T>);
        using Limits = std::numeric_limits<T>;
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(Limits::max())) return std::nullopt;
            return static_cast<T>(number);
        }
        if (value.is_number_integer()) {
            const auto number = value.get<std::int64_t>();
            if constexpr (std::is_signed_v<T>) {
                if (number < static_cast<std::int64_t>(Limits::min()) ||
                    number > static_cast<std::int64_t>(Limits::max()))
                    return std::nullopt;
            } else {
                if (number < 0 || static_cast<std::uint64_t>(number) > static_cast<std::uint64_t>(Limits::max()))
                    return std::nullopt;
            }
            return static_cast<T>(number);
        }
        if (value.is_number_float()) {
            const double number = value.get<double>();
            // Both bounds are powers of two, so they are exact as doubles even where T's maximum is not.
            const double above = std::ldexp(1.0, Limits::digits);
            const double lowest = std::is_signed_v<T> ? -above : 0.0;
            if (!std::isfinite(number) || number != std::trunc(number) || number < lowest || number >= above)
                return std::nullopt;
            return static_cast<T>(number);
        }
        return std::nullopt;
    }

private:
    template <class T>
    static constexpr bool kIsInteger = std::is_integral_v<T> && !std::is_same_v<T, bool>;

    static void LogNotAnObject();
    static void LogOutOfRange(std::string_view name, const nlohmann::json& value);
    static void LogWrongType(std::string_view name, const nlohmann::json& value);

    const nlohmann::json& object_;
};

}  // namespace engine
