#pragma once

#include <filesystem>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// How a text is rasterised. An empty font list means the default chain (Andika first, then DejaVu).
struct TextStyle {
    static constexpr int kMaxOutline = 16;

    int pixelSize = 32;
    Color color = Color::White();
    bool bold = false;
    std::vector<std::filesystem::path> fonts;
    // A rim of this colour around every glyph (0 for none, at most kMaxOutline pixels), so light text
    // reads on a light ground.
    Color outlineColor = Color::Black();
    int outlineWidth = 0;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
