#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/catalogues/RecordList.h"

namespace GameData {

// The localisation catalogue: texts and voice-over URLs by tag, one column per language.
class LocalizationData {
public:
    std::vector<std::string> Languages;
    std::map<std::string, std::vector<std::string>> LocalizationTextBindings;
    std::map<std::string, std::vector<std::string>> LocalizationAudioBindings;

    void ReadJson(const engine::JsonRecord& json) {
        json.ReadList("Languages", Languages);
        RecordList::ReadTextLists(json, "LocalizationTextBindings", LocalizationTextBindings);
        RecordList::ReadTextLists(json, "LocalizationAudioBindings", LocalizationAudioBindings);
    }
};

}  // namespace GameData
