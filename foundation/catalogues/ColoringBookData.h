/*
 * Carries the picture location of one page as text, empty in a new record.
 */
#pragma once

#include <string>

#include "engine/data/JsonRecord.h"

namespace GameData {

// One colouring page.
class ColoringBookData {
public:
    std::string ColoringPageUrl;

    void ReadJson(const engine::JsonRecord& json) { json.Read("ColoringPageUrl", ColoringPageUrl); }
};

}  // namespace GameData
