/*
 * Reads the "OtherApps" array into app records, adding them in array order after those already
 * held.
 */
#pragma once

#include <vector>

#include "foundation/catalogues/OtherAppData.h"
#include "foundation/catalogues/RecordList.h"

namespace GameData {

// The other-apps catalogue.
class OtherAppCollection {
public:
    std::vector<OtherAppData> OtherApps;

    void ReadJson(const engine::JsonRecord& json) { RecordList::Read(json, "OtherApps", OtherApps); }
};

}  // namespace GameData
