#include "PictureRasterizer.h"

#include <algorithm>
#include <string>

#include "SvgRasterizer.h"
#include "SvgRestyler.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Every covered pixel exactly one colour: rounding in the renderer's blending would leave near misses.
void Flatten(Texture& texture, Color32 color) {
    for (Color32& p : texture.MutablePixels()) {
        if (p.a > 0) p = Color32(color.r, color.g, color.b, static_cast<std::uint8_t>(p.a * color.a / 255));
    }
}

// Overlay blend of the picture's lightness with the colour: mid grey becomes the colour, white stays white and
// black stays black, so shading and outlines survive.
void Tint(Texture& texture, Color32 color) {
    const auto blend = [](int light, int tint) {
        return static_cast<std::uint8_t>(light < 128 ? 2 * light * tint / 255
                                                     : 255 - 2 * (255 - light) * (255 - tint) / 255);
    };
    for (Color32& p : texture.MutablePixels()) {
        if (p.a == 0) continue;
        const int light = (p.r * 54 + p.g * 183 + p.b * 19) >> 8;
        p = Color32(blend(light, color.r), blend(light, color.g), blend(light, color.b),
                    static_cast<std::uint8_t>(p.a * color.a / 255));
    }
}

}  // namespace

std::shared_ptr<Texture> PictureRasterizer::Render(std::string_view picture, int width, int height,
                                                   const PictureForm& form, int margin) {
    const std::string name(picture);
    if (!set_.Available()) return nullptr;
    std::string svg = set_.Svg(picture);
    if (svg.empty()) {
        Log::Error("art: no picture named '" + name + "' in the emoji set");
        return nullptr;
    }
    const Color32 color = Color32::From(form.color);
    if (form.kind == PictureKind::LineArt) {
        // The line width is asked in texture pixels; the drawing's own units are scaled to fit.
        const auto [w, h] = set_.SizeOf(picture);
        const int m = std::max(margin, 0);
        const float scale = std::min(static_cast<float>(std::max(1, width - 2 * m)) / static_cast<float>(w),
                                     static_cast<float>(std::max(1, height - 2 * m)) / static_cast<float>(h));
        svg = SvgRestyler::LineArt(svg, std::max(form.lineWidth, 0.0f) / std::max(scale, 1e-3f));
    } else if (form.kind == PictureKind::Silhouette) {
        svg = SvgRestyler::Silhouette(svg, color);
    }
    const Color32 background =
        form.kind == PictureKind::LineArt && !form.transparent ? Color32(255, 255, 255, 255) : Color32(0, 0, 0, 0);
    auto texture = SvgRasterizer::Render(svg, width, height, name, margin, background);
    if (!texture) return nullptr;
    if (form.kind == PictureKind::Silhouette) Flatten(*texture, color);
    if (form.kind == PictureKind::Tint) Tint(*texture, color);
    return texture;
}

}  // namespace engine
