#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>
#include <vector>

#include "EnumTable.h"
#include "JsonText.h"

namespace engine {

// Reads a JSON object onto a record that already holds its defaults: a missing member, or one of the wrong
// type, keeps the record's value; unknown members are ignored; list items are appended. A record type says
// how it is read with a member `void ReadJson(const JsonRecord& json)`:
//   void ReadJson(const JsonRecord& json) { json.Read("Volume", volume); json.ReadEnum("Kind", kind, kKinds); }
class JsonRecord {
public:
    explicit JsonRecord(const nlohmann::json& object) : object_(object) {}

    // A new record, read from text; empty (with one log line) for malformed, too deep or non-object text.
    template <class T>
    static std::optional<T> Load(std::string_view text, int maxDepth = JsonText::kDefaultMaxDepth) {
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
        try {
            T value = member->get<T>();
            field = std::move(value);
            return true;
        } catch (const nlohmann::json::exception&) {
            return false;
        }
    }

    // An enum member given by name or by number.
    template <class E>
    bool ReadEnum(std::string_view name, E& field, const EnumTable<E>& table) const {
        const nlohmann::json* member = Member(name);
        if (!member) return false;
        std::optional<E> value;
        if (member->is_string()) value = table.FromText(member->get_ref<const std::string&>());
        else if (member->is_number_integer()) value = table.FromNumber(member->get<long long>());
        if (value) field = *value;
        return value.has_value();
    }

    // Items of an array member appended to the list; items of the wrong type are skipped.
    template <class T>
    bool ReadList(std::string_view name, std::vector<T>& list) const {
        const nlohmann::json* member = Member(name);
        if (!member || !member->is_array()) return false;
        for (const auto& item : *member) {
            try {
                list.push_back(item.get<T>());
            } catch (const nlohmann::json::exception&) {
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

private:
    static void LogNotAnObject();

    const nlohmann::json& object_;
};

}  // namespace engine
