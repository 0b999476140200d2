#pragma once

#include <memory>
#include <string>

#include "ShapeStyle.h"
#include "engine/render/Texture.h"

namespace engine {

// Draws generated shapes into textures with 4x4 supersampling for smooth edges. Everything outside the
// shape is clear.
class ShapeRasterizer {
public:
    // Samples only the pixels near an edge: the others lie wholly outside, in the outline or in the fill.
    static std::shared_ptr<Texture> Render(const ShapeStyle& style, std::string name);
    // Every pixel from all its samples: the same pixels as Render, slowly.
    static std::shared_ptr<Texture> RenderEverySample(const ShapeStyle& style, std::string name);
};

}  // namespace engine
