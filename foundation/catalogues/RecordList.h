#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"

namespace GameData {

// Reads the members the JsonRecord core has no form for: lists of records (items that are not objects are
// skipped, each item starts from a new record) and maps keyed by text.
class RecordList {
public:
    template <class T>
    static bool Read(const engine::JsonRecord& json, std::string_view name, std::vector<T>& list) {
        const nlohmann::json* member = json.Member(name);
        if (!member || !member->is_array()) return false;
        for (const auto& item : *member) {
            if (!item.is_object()) continue;
            T record{};
            record.ReadJson(engine::JsonRecord(item));
            list.push_back(std::move(record));
        }
        return true;
    }

    // A map from text to a list of texts; entries of the wrong shape are skipped, wrong items too.
    static bool ReadTextLists(const engine::JsonRecord& json, std::string_view name,
                              std::map<std::string, std::vector<std::string>>& map) {
        const nlohmann::json* member = json.Member(name);
        if (!member || !member->is_object()) return false;
        for (const auto& [key, value] : member->items()) {
            if (!value.is_array()) continue;
            std::vector<std::string> texts;
            for (const auto& item : value) {
                if (item.is_string()) texts.push_back(item.get<std::string>());
            }
            map[key] = std::move(texts);
        }
        return true;
    }
};

}  // namespace GameData
