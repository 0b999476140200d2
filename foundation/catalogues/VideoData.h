#pragma once

#include <string>

#include "foundation/catalogues/UnixSeconds.h"

namespace GameData {

// One video of a rhymes or shows group.
class VideoData {
public:
    std::string VideoName = "$Name$";
    std::string UploadDate = UnixSeconds::Now();
    std::string ThumbnailUrl;
    std::string VideoUrl;
    bool isFav = false;

    void ReadJson(const engine::JsonRecord& json) {
        json.Read("VideoName", VideoName);
        json.Read("UploadDate", UploadDate);
        json.Read("ThumbnailUrl", ThumbnailUrl);
        json.Read("VideoUrl", VideoUrl);
        json.Read("isFav", isFav);
    }
};

}  // namespace GameData
