#pragma once

#include <string>

#include "engine/data/JsonRecord.h"

namespace GameData {

// One picture of the pre-cut jigsaw and the tag of its sound.
class PrecutPuzzleData {
public:
    std::string PuzzleImageUrl;
    std::string Audio;

    void ReadJson(const engine::JsonRecord& json) {
        json.Read("PuzzleImageUrl", PuzzleImageUrl);
        json.Read("Audio", Audio);
    }
};

}  // namespace GameData
