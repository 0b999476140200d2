#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace engine {
class Texture;
}

// The colouring book's pictures and palette, as the scene builder places them. Every picture is a
// 1024 x 768 texture whose line pixels have alpha > 0 and whose areas to colour are clear.
class ColoringData {
public:
    std::vector<std::shared_ptr<const engine::Texture>> colouringImages;
    std::vector<engine::Color32> colorPalette;
    // Laid over a saved picture; the pictures' size.
    std::shared_ptr<const engine::Texture> WaterMarkTexture;

    // The table's pictures from the art kit; a drawing the kit cannot make is left out with its log line.
    static std::shared_ptr<ColoringData> FromArtKit();
    // A line-art page as a colouring picture: light pixels become clear, darker ones black lines whose alpha
    // grows with their darkness. nullptr for a page of another size than 1024 x 768.
    static std::shared_ptr<engine::Texture> LinePicture(const engine::Texture& page, std::string name);
    // A clear page with the product's name in its bottom-right corner.
    static std::shared_ptr<engine::Texture> WaterMark(engine::SpritePtr text);
};
