#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/catalogues/OptionalText.h"

namespace GameData {

// One page of a story: its picture, its text and the voice-over times that highlight its words.
class StoryPageData {
public:
    std::optional<std::string> ImageUrl;
    std::optional<std::string> PageStory;
    std::vector<float> TimeStamp;

    void ReadJson(const engine::JsonRecord& json) {
        OptionalText::Read(json, "ImageUrl", ImageUrl);
        OptionalText::Read(json, "PageStory", PageStory);
        json.ReadList("TimeStamp", TimeStamp);
    }
};

}  // namespace GameData
