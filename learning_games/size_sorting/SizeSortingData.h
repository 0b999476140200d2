#pragma once

#include <vector>

#include "learning_games/size_sorting/ObjectDatas.h"

// One category of the size sorting: its object kinds and the size codes of a stage's three copies (3
// small, 7 medium, 9 big), shuffled for every stage.
struct SizeSortingData {
    std::vector<ObjectDatas> objectDatas;
    std::vector<int> randomPos{3, 7, 9};
};
