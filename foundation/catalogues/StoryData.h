/*
 * Holds the texts and picture URLs of one book together with its pages. ReadJson sets a text only
 * from a JSON string, so a member that is absent, null or a number leaves it without a value, and
 * readers must test each one before use.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/catalogues/RecordList.h"
#include "foundation/catalogues/StoryPageData.h"

namespace GameData {

// One story book. A new record sets nothing.
class StoryData {
public:
    std::optional<std::string> StoryName;
    std::optional<std::string> UploadDate;
    std::optional<std::string> ThumbnailUrl;
    std::optional<std::string> VoiceOverUrl;
    std::optional<std::string> PageBackgroundUrl;
    std::optional<std::string> BookCoverUrl;
    std::optional<std::string> BookCoverLeftPageUrl;
    std::vector<StoryPageData> PageList;

    void ReadJson(const engine::JsonRecord& json) {
        OptionalText::Read(json, "StoryName", StoryName);
        OptionalText::Read(json, "UploadDate", UploadDate);
        OptionalText::Read(json, "ThumbnailUrl", ThumbnailUrl);
        OptionalText::Read(json, "VoiceOverUrl", VoiceOverUrl);
        OptionalText::Read(json, "PageBackgroundUrl", PageBackgroundUrl);
        OptionalText::Read(json, "BookCoverUrl", BookCoverUrl);
        OptionalText::Read(json, "BookCoverLeftPageUrl", BookCoverLeftPageUrl);
        // Pages follow the order of the array and are added after those already held.
        RecordList::Read(json, "PageList", PageList);
    }
};

}  // namespace GameData
