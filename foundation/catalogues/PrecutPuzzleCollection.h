/*
 * Reads the "PrecutPuzzleImages" array into puzzle pictures, each with its sound tag; without such
 * an array the list stays as it was.
 */
#pragma once

#include <vector>

#include "foundation/catalogues/PrecutPuzzleData.h"
#include "foundation/catalogues/RecordList.h"

namespace GameData {

// The built-in pre-cut jigsaw pictures.
class PrecutPuzzleCollection {
public:
    std::vector<PrecutPuzzleData> PrecutPuzzleImages;

    void ReadJson(const engine::JsonRecord& json) { RecordList::Read(json, "PrecutPuzzleImages", PrecutPuzzleImages); }
};

}  // namespace GameData
