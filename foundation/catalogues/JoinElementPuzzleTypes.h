/*
 * Tells number pictures from letter pictures and names both for the "Type" member that
 * JoinCharacterPuzzle::ReadJson reads.
 */
#pragma once

#include "engine/data/EnumTable.h"

namespace GameData {

enum class JoinElementPuzzleTypes { NumberPuzzle = 0, AlphabetPuzzle = 1 };

inline constexpr engine::EnumTable<JoinElementPuzzleTypes>::Entry kJoinElementPuzzleTypeNames[] = {
    {JoinElementPuzzleTypes::NumberPuzzle, "NumberPuzzle"},
    {JoinElementPuzzleTypes::AlphabetPuzzle, "AlphabetPuzzle"},
};

}  // namespace GameData
