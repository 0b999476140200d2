#pragma once

#include <vector>

#include "foundation/catalogues/VideoGroup.h"

namespace GameData {

// The video catalogue: rhymes and shows, each a list of groups.
class VideoCollection {
public:
    std::vector<VideoGroup> Rhymes;
    std::vector<VideoGroup> Shows;

    void ReadJson(const engine::JsonRecord& json) {
        RecordList::Read(json, "Rhymes", Rhymes);
        RecordList::Read(json, "Shows", Shows);
    }
};

}  // namespace GameData
