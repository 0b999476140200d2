#pragma once

#include <optional>
#include <string>

#include "engine/data/JsonRecord.h"

namespace GameData {

// Text members that start as no text: a JSON string sets them, anything else keeps the old value.
class OptionalText {
public:
    static bool Read(const engine::JsonRecord& json, std::string_view name, std::optional<std::string>& field) {
        const nlohmann::json* member = json.Member(name);
        if (!member || !member->is_string()) return false;
        field = member->get<std::string>();
        return true;
    }
};

}  // namespace GameData
