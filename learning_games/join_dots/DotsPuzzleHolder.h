#pragma once

#include "foundation/catalogues/JoinCharacterPuzzle.h"

// One puzzle of the visit and whether it has been solved.
struct DotsPuzzleHolder {
    GameData::JoinCharacterPuzzle Puzzle;
    bool Solved = false;

    void SetState(bool solved) { Solved = solved; }
};
