#pragma once

#include <string>

#include "engine/data/JsonRecord.h"

namespace GameData {

// One scratching picture and the tag of the sound played when it is finished.
class ScratchingBookPage {
public:
    std::string ScratchingBookUrl;
    std::string Audio;

    void ReadJson(const engine::JsonRecord& json) {
        json.Read("ScratchingBookUrl", ScratchingBookUrl);
        json.Read("Audio", Audio);
    }
};

}  // namespace GameData
