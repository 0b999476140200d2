/*
 * Holds the name, upload date and thumbnail of one activity as plain text.
 */
#pragma once

#include <string>

#include "foundation/catalogues/UnixSeconds.h"
#include "engine/data/JsonRecord.h"

namespace GameData {

// One activity of an activity group.
class ActivityData {
public:
    std::string ActivityName = "$Name$";
    // The initialiser runs anew for each record constructed, not once per program.
    std::string UploadDate = UnixSeconds::Now();
    std::string ThumbnailUrl;

    void ReadJson(const engine::JsonRecord& json) {
        json.Read("ActivityName", ActivityName);
        json.Read("UploadDate", UploadDate);
        json.Read("ThumbnailUrl", ThumbnailUrl);
    }
};

}  // namespace GameData
