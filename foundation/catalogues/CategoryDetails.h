#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/catalogues/OptionalText.h"

namespace GameData {

// One word of a speech game and the spoken answers accepted for it.
class CategoryDetails {
public:
    std::optional<std::string> name;
    std::vector<std::string> options;

    void ReadJson(const engine::JsonRecord& json) {
        OptionalText::Read(json, "name", name);
        json.ReadList("options", options);
    }
};

}  // namespace GameData
