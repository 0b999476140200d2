#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

// Rewrites the paint of an SVG document for the derived picture forms. It reads the text tag by tag without
// building a tree: on every shape and group the fill, stroke and opacity attributes and style properties are
// replaced, and gradients and patterns are dropped. Text it cannot read passes through as it is, so the
// renderer still reports a damaged document.
class SvgRestyler {
public:
    // Every painted shape white with a black outline `strokeWidth` user units wide; unpainted lines stay lines.
    static std::string LineArt(std::string_view svg, float strokeWidth);
    // Every painted shape and line in one colour, fully opaque.
    static std::string Silhouette(std::string_view svg, Color32 color);
};

}  // namespace engine
