#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace engine {

// Resizes textures with premultiplied area averaging (shrinking) or bilinear sampling (growing), so clear
// edges do not darken.
class ImageScaler {
public:
    static std::shared_ptr<Texture> Resize(const Texture& source, int width, int height);
};

}  // namespace engine
