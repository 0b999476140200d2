/*
 * Gathers activities under one name and thumbnail, either read from JSON or built from a given
 * list. ReadJson keeps the order of the JSON array; only the constructor with arguments sorts.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/catalogues/ActivityData.h"
#include "foundation/catalogues/RecordList.h"

namespace GameData {

// A named group of activities; the second constructor sorts like VideoGroup's.
class ActivityGroup {
public:
    std::string ActivityName = "$Group$";
    std::string GroupThumbnail;
    std::vector<ActivityData> ActivitesList;

    ActivityGroup() = default;
    ActivityGroup(std::string groupName, const std::vector<ActivityData>& activities, std::string groupThumbnail)
        : ActivityName(std::move(groupName)), GroupThumbnail(std::move(groupThumbnail)), ActivitesList(activities) {
        // Dates compare as text, descending: "1700000001" comes before "1700000000". This agrees
        // with the order of the numbers while they have equally many digits. Equal dates keep the
        // caller's order.
        std::stable_sort(ActivitesList.begin(), ActivitesList.end(),
                         [](const ActivityData& a, const ActivityData& b) { return a.UploadDate > b.UploadDate; });
    }

    void ReadJson(const engine::JsonRecord& json) {
        json.Read("ActivityName", ActivityName);
        json.Read("GroupThumbnail", GroupThumbnail);
        RecordList::Read(json, "ActivitesList", ActivitesList);
    }
};

}  // namespace GameData
