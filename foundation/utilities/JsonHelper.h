#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"

// JSON arrays carried in a wrapper object {"booster": [...]}. Elements convert through nlohmann-json
// (to_json / from_json of the element type). A text that is no such object, or an element of the wrong
// form, gives one log line and an empty list.
class JsonHelper {
public:
    template <class T>
    struct Wrapper {
        std::vector<T> booster;
    };

    template <class T>
    static std::vector<T> FromJson(std::string_view json) {
        auto value = engine::JsonText::Parse(json);
        if (!value) return {};
        const auto booster = value->is_object() ? value->find("booster") : value->end();
        if (!value->is_object() || booster == value->end() || !booster->is_array()) {
            engine::Log::Error("JsonHelper: no \"booster\" list in the text");
            return {};
        }
        try {
            return booster->get<std::vector<T>>();
        } catch (const nlohmann::json::exception& error) {
            engine::Log::Error(std::string("JsonHelper: ") + error.what());
            return {};
        }
    }

    template <class T>
    static std::string ToJson(const std::vector<T>& list) {
        Wrapper<T> wrapper{list};
        nlohmann::json object;
        object["booster"] = wrapper.booster;
        return object.dump();
    }
};
