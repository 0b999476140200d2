#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

// One video frame being painted: RGB rows from the top, as the encoder reads them. Sprites (bottom-up
// textures) are drawn scaled and alpha-blended; the background is a gradient with soft hills.
class FrameCanvas {
public:
    FrameCanvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<std::uint8_t>& Bytes() const { return rgb_; }

    void Gradient(engine::Color32 top, engine::Color32 bottom);
    void Disc(float centreX, float centreY, float radius, engine::Color32 color);
    // The sprite centred at (x, y) from the top left, `scale` times its own size, faded by `alpha`.
    void Draw(const engine::Sprite& sprite, float x, float y, float scale, float alpha = 1.0f);
    // Darkens a band (where a lyric sits).
    void Shade(int top, int bottom, float amount);
    // Every pixel towards black by `amount` (0 none, 1 black).
    void Fade(float amount);

private:
    void Blend(int x, int y, engine::Color32 color, float alpha);

    int width_;
    int height_;
    std::vector<std::uint8_t> rgb_;
};
