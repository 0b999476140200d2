#pragma once

#include <vector>

#include "ui/utilities/ImageDatas.h"

// A list of sprites kept as a project asset; nothing reads it.
class SpritesData {
public:
    std::vector<ImageDatas> imageDatas;
};
