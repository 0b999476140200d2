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
    static std::shared_ptr<Texture> Render(const ShapeStyle& style, std::string name);
};

}  // namespace engine
