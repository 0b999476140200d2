/*
 * Reads the "Puzzles" array into dot pictures in array order; each picture starts from a new
 * record with number labels.
 */
#pragma once

#include <vector>

#include "foundation/catalogues/JoinCharacterPuzzle.h"
#include "foundation/catalogues/RecordList.h"

namespace GameData {

// The built-in join-the-dots pictures.
class JoinPuzzleCollection {
public:
    std::vector<JoinCharacterPuzzle> Puzzles;

    void ReadJson(const engine::JsonRecord& json) { RecordList::Read(json, "Puzzles", Puzzles); }
};

}  // namespace GameData
