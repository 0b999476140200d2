#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

// Draws an SVG document with librsvg onto a texture of the asked size: the drawing keeps its shape, fits
// inside the texture less `margin` pixels on each side and sits in the middle, over `background`. A damaged
// document, or a side outside 1..kMaxSide, gives nullptr and one log line naming `name`.
class SvgRasterizer {
public:
    static constexpr int kMaxSide = 4096;

    static std::shared_ptr<Texture> Render(std::string_view svg, int width, int height, const std::string& name,
                                           int margin = 0, Color32 background = {0, 0, 0, 0});
};

}  // namespace engine
