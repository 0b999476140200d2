/*
 * Reads the "Rhymes" array into activity groups, adding them after those already in the list.
 */
#pragma once

#include <vector>

#include "foundation/catalogues/ActivityGroup.h"

namespace GameData {

class ActivityCollection {
public:
    std::vector<ActivityGroup> Rhymes;

    void ReadJson(const engine::JsonRecord& json) { RecordList::Read(json, "Rhymes", Rhymes); }
};

}  // namespace GameData
