#pragma once

#include <vector>

#include "engine/math/Color.h"

// Free drawing's palette: entry i belongs to palette button i.
class DrawingData {
public:
    std::vector<engine::Color32> colorPalette;
};
