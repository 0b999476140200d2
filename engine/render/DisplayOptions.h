#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Rect.h"

namespace engine {

// The window switches of the command line (--window WxH, --dpi D, --safe-area x,y,w,h measured from the
// bottom-left). The app parses its command line and hands the values to Screen::Apply.
struct DisplayOptions {
    std::optional<int> width;
    std::optional<int> height;
    std::optional<float> dpi;
    std::optional<Rect> safeArea;

    // Each returns nothing for malformed or non-positive input.
    static std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text);
    static std::optional<float> ParseDpi(std::string_view text);
    static std::optional<Rect> ParseSafeArea(std::string_view text);
};

}  // namespace engine
