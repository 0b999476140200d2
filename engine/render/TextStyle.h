#pragma once

#include <filesystem>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// How a text is rasterised. An empty font list means the default chain (DejaVu first).
struct TextStyle {
    int pixelSize = 32;
    Color color = Color::White();
    bool bold = false;
    std::vector<std::filesystem::path> fonts;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
