/*
 * Reads the "Stories" array into books, kept in the order of the array.
 */
#pragma once

#include <vector>

#include "foundation/catalogues/StoryData.h"

namespace GameData {

// The story catalogue.
class StoryCollection {
public:
    std::vector<StoryData> Stories;

    void ReadJson(const engine::JsonRecord& json) { RecordList::Read(json, "Stories", Stories); }
};

}  // namespace GameData
