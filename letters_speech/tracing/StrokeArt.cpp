/*
 * Turns a stroke's centre line into a white sprite whose alpha carries the shape. Band visits each
 * pixel, takes its centre into the line's frame and asks Distance how far it lies from the
 * polyline. Half the thickness less that distance gives the alpha. The work grows with width times
 * height times the number of segments.
 */
#include "letters_speech/tracing/StrokeArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Texture.h"

float StrokeArt::Distance(engine::Vector2 point, const std::vector<engine::Vector2>& line) {
    // Far enough that, at ordinary thicknesses, Band leaves the picture clear.
    if (line.empty()) return 1e9f;
    float best = (point - line.front()).Magnitude();
    for (std::size_t i = 1; i < line.size(); ++i) {
        const engine::Vector2 a = line[i - 1], ab = line[i] - a;
        const float length2 = ab.SqrMagnitude();
        // Holding t to 0..1 makes the ends round: from (0,0) to (10,0), the point (13,4) gives
        // 1.3, held to 1, so distance 5. Two equal points have length2 0 and skip the division.
        const float t =
            length2 > 0 ? std::clamp(((point.x - a.x) * ab.x + (point.y - a.y) * ab.y) / length2, 0.0f, 1.0f) : 0.0f;
        best = std::min(best, (point - (a + ab * t)).Magnitude());
    }
    return best;
}

engine::SpritePtr StrokeArt::Band(const std::vector<engine::Vector2>& line, float thickness, int width, int height,
                                  float degrees) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    auto texture = engine::Texture::Create(width, height, "tracing-stroke");
    if (!texture) return nullptr;
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    const float half = thickness / 2;
    auto pixels = texture->MutablePixels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The pixel's centre in the picture's frame, turned into the line's frame.
            const float px = static_cast<float>(x) + 0.5f - static_cast<float>(width) / 2;
            const float py = static_cast<float>(y) + 0.5f - static_cast<float>(height) / 2;
            const engine::Vector2 p{px * c - py * s, px * s + py * c};
            // One pixel of soft edge keeps the rim smooth.
            const float coverage = std::clamp(half - Distance(p, line) + 0.5f, 0.0f, 1.0f);
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                engine::Color32(255, 255, 255, static_cast<std::uint8_t>(std::lround(coverage * 255)));
        }
    }
    texture->Apply();
    return engine::Sprite::Create(texture);
}
