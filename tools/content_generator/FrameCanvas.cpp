/*
 * Draws into an 8-bit RGB buffer, three bytes a pixel without alpha, with rows running from the
 * top. Disc, Draw and Shade go through Blend, which clips and mixes, while Gradient and Fade set
 * the bytes directly. The order of calls is the order of layers: Gradient replaces the whole
 * picture, and Fade darkens whatever has been drawn so far.
 */
#include "FrameCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

FrameCanvas::FrameCanvas(int width, int height)
    : width_(width), height_(height), rgb_(static_cast<std::size_t>(width) * height * 3, 0) {}

void FrameCanvas::Blend(int x, int y, engine::Color32 color, float alpha) {
    // Clipping here lets callers pass positions outside the canvas.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || alpha <= 0) return;
    std::uint8_t* pixel = rgb_.data() + (static_cast<std::size_t>(y) * width_ + x) * 3;
    const float a = std::min(alpha, 1.0f);
    // Moves each channel towards the colour by the share a: from 100 towards 200 at 0.25 gives
    // 125. The colour's own alpha is not read, so callers fold it into the alpha argument.
    pixel[0] = static_cast<std::uint8_t>(pixel[0] + (color.r - pixel[0]) * a);
    pixel[1] = static_cast<std::uint8_t>(pixel[1] + (color.g - pixel[1]) * a);
    pixel[2] = static_cast<std::uint8_t>(pixel[2] + (color.b - pixel[2]) * a);
}

void FrameCanvas::Gradient(engine::Color32 top, engine::Color32 bottom) {
    for (int y = 0; y < height_; ++y) {
        // The last row gets exactly the bottom colour. The lower bound of 1 avoids dividing by
        // zero on a canvas one row high.
        const float t = static_cast<float>(y) / static_cast<float>(std::max(1, height_ - 1));
        const std::uint8_t row[3] = {static_cast<std::uint8_t>(top.r + (bottom.r - top.r) * t),
                                     static_cast<std::uint8_t>(top.g + (bottom.g - top.g) * t),
                                     static_cast<std::uint8_t>(top.b + (bottom.b - top.b) * t)};
        for (int x = 0; x < width_; ++x)
            std::copy(row, row + 3, rgb_.data() + (static_cast<std::size_t>(y) * width_ + x) * 3);
    }
}

void FrameCanvas::Disc(float centreX, float centreY, float radius, engine::Color32 color) {
    // The box reaches one pixel beyond the radius to take in the soft edge, and is cut to the
    // canvas.
    const int top = std::max(0, static_cast<int>(centreY - radius - 1));
    const int bottom = std::min(height_ - 1, static_cast<int>(centreY + radius + 1));
    const int left = std::max(0, static_cast<int>(centreX - radius - 1));
    const int right = std::min(width_ - 1, static_cast<int>(centreX + radius + 1));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            // Measured from the pixel's centre. With radius 10, a distance of 9.5 is fully
            // covered, 10 is half covered and 10.5 is not covered.
            const float distance = std::hypot(x + 0.5f - centreX, y + 0.5f - centreY);
            // One pixel of soft edge, so the hills are not jagged.
            Blend(x, y, color, std::clamp(radius - distance + 0.5f, 0.0f, 1.0f) * (color.a / 255.0f));
        }
    }
}

void FrameCanvas::Draw(const engine::Sprite& sprite, float x, float y, float scale, float alpha) {
    const auto& texture = sprite.GetTexture();
    if (!texture || scale <= 0) return;
    const auto& rect = sprite.TextureRect();
    const float width = rect.width * scale;
    const float height = rect.height * scale;
    // x and y name the sprite's centre, so half the scaled size is taken off to find its corner.
    const int left = static_cast<int>(std::floor(x - width / 2));
    const int top = static_cast<int>(std::floor(y - height / 2));
    const int columns = static_cast<int>(std::ceil(width));
    const int rows = static_cast<int>(std::ceil(height));
    const auto& pixels = texture->Pixels32();
    const int textureWidth = texture->Width();
    for (int row = 0; row < rows; ++row) {
        const int targetY = top + row;
        if (targetY < 0 || targetY >= height_) continue;
        // Texture rows count from the bottom.
        const int fromTop = std::min(static_cast<int>(rect.height) - 1, static_cast<int>(row / scale));
        // With rect.y 8 and height 4, the top row reads texture row 11 and the bottom one row 8.
        const int sourceY = static_cast<int>(rect.y) + static_cast<int>(rect.height) - 1 - fromTop;
        for (int column = 0; column < columns; ++column) {
            // Picks the nearest source column without smoothing. Holding it to the rect's last
            // column keeps rounding from reading a neighbour in the same texture.
            const int sourceX =
                static_cast<int>(rect.x) + std::min(static_cast<int>(rect.width) - 1, static_cast<int>(column / scale));
            const auto& pixel = pixels[static_cast<std::size_t>(sourceY) * textureWidth + sourceX];
            if (pixel.a == 0) continue;
            Blend(left + column, targetY, pixel, pixel.a / 255.0f * alpha);
        }
    }
}

void FrameCanvas::Shade(int top, int bottom, float amount) {
    // Row bottom itself is not shaded, so adjoining bands do not darken a shared row twice.
    for (int y = std::max(0, top); y < std::min(height_, bottom); ++y) {
        for (int x = 0; x < width_; ++x) Blend(x, y, {0, 0, 0, 255}, amount);
    }
}

void FrameCanvas::Fade(float amount) {
    if (amount <= 0) return;
    const float keep = 1.0f - std::min(amount, 1.0f);
    // An amount of 0.25 keeps three quarters, so 200 becomes 150; 1 or more gives black.
    for (auto& byte : rgb_) byte = static_cast<std::uint8_t>(byte * keep);
}
