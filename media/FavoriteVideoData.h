#pragma once

#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"

// The favourite videos the state record keeps: their URLs.
class FavoriteVideoData {
public:
    std::vector<std::string> FavVideoList;

    void ReadJson(const engine::JsonRecord& json) { json.ReadList("FavVideoList", FavVideoList); }
    nlohmann::ordered_json ToJson() const { return {{"FavVideoList", FavVideoList}}; }
};
