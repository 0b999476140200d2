#pragma once

#include <string>

#include "engine/data/JsonRecord.h"

namespace GameData {

// The main configuration: the URLs of the catalogue files, in the order the catalogue batch fetches them.
// A new record holds placeholders that name no cached file.
class GameConfigData {
public:
    std::string LocalizationUrl = "LocalizationUrl";
    std::string VideoDataUrl = "VideoDataUrl";
    std::string StoryDataurl = "StoryDataurl";
    std::string PianoDataUrl = "PianoMusicData";
    std::string OtherAppUrl = "OtherAppsUrl";
    std::string SpeechRecognition = "SpeechRecognition";

    void ReadJson(const engine::JsonRecord& json) {
        json.Read("LocalizationUrl", LocalizationUrl);
        json.Read("VideoDataUrl", VideoDataUrl);
        json.Read("StoryDataurl", StoryDataurl);
        json.Read("PianoDataUrl", PianoDataUrl);
        json.Read("OtherAppUrl", OtherAppUrl);
        json.Read("SpeechRecognition", SpeechRecognition);
    }
    nlohmann::ordered_json ToJson() const {
        return {{"LocalizationUrl", LocalizationUrl}, {"VideoDataUrl", VideoDataUrl},
                {"StoryDataurl", StoryDataurl},       {"PianoDataUrl", PianoDataUrl},
                {"OtherAppUrl", OtherAppUrl},         {"SpeechRecognition", SpeechRecognition}};
    }
};

}  // namespace GameData
