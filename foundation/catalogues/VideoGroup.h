#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "foundation/catalogues/OptionalText.h"
#include "foundation/catalogues/RecordList.h"
#include "foundation/catalogues/VideoData.h"

namespace GameData {

// A named group of videos. Read from JSON it keeps the file's order; the second constructor sorts.
class VideoGroup {
public:
    std::string GroupName = "$Group$";
    std::string GroupThumbnail;
    std::optional<std::string> GroupIcon;
    std::vector<VideoData> VideosList;

    VideoGroup() = default;
    // Upload dates compare as text, largest first, so equal-length digit texts put the newest first.
    VideoGroup(std::string groupName, const std::vector<VideoData>& videos, std::string groupThumbnail)
        : GroupName(std::move(groupName)), GroupThumbnail(std::move(groupThumbnail)), VideosList(videos) {
        std::stable_sort(VideosList.begin(), VideosList.end(),
                         [](const VideoData& a, const VideoData& b) { return a.UploadDate > b.UploadDate; });
    }

    void ReadJson(const engine::JsonRecord& json) {
        json.Read("GroupName", GroupName);
        json.Read("GroupThumbnail", GroupThumbnail);
        OptionalText::Read(json, "GroupIcon", GroupIcon);
        RecordList::Read(json, "VideosList", VideosList);
    }
};

}  // namespace GameData
