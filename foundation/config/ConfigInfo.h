#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/JsonRecord.h"

// The version file's record. Only `ver` is used; `md5` is carried along.
class ConfigInfo {
public:
    float ver = 0;
    std::string md5 = "0";

    void ReadJson(const engine::JsonRecord& json) {
        json.Read("ver", ver);
        json.Read("md5", md5);
    }
    nlohmann::ordered_json ToJson() const { return {{"ver", ver}, {"md5", md5}}; }

    // Nothing unless the text is an object whose `ver` is a number: a version read from anything else
    // would be compared as 0 and could pass for a real one.
    static std::optional<ConfigInfo> FromText(std::string_view text) {
        const auto value = engine::JsonText::Parse(text);
        if (!value || !value->is_object()) return std::nullopt;
        const engine::JsonRecord json(*value);
        const auto* version = json.Member("ver");
        if (!version || !version->is_number()) return std::nullopt;
        ConfigInfo info;
        info.ReadJson(json);
        return info;
    }
};
