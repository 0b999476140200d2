/*
 * Builds each target pixel from the source pixels beneath it, summing colours multiplied by alpha
 * and dividing the alpha out at the end. Shrinking on either axis selects area averaging for both;
 * otherwise the four nearest pixels are blended.
 */
#include "ImageScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Weighting by alpha keeps clear pixels from tinting the result. Opaque red and clear black at
// weight 1 each sum to r = 1, a = 1, which resolves to pure red at alpha 0.5, not to dark red.
struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
    void Add(Color32 c, float weight) {
        const float alpha = c.a / 255.0f * weight;
        r += c.r / 255.0f * alpha;
        g += c.g / 255.0f * alpha;
        b += c.b / 255.0f * alpha;
        a += alpha;
    }
    Color32 Resolve(float totalWeight) const {
        // Nothing visible was summed, and dividing by a zero alpha must be avoided.
        if (a <= 0.0f || totalWeight <= 0.0f) return Color32(0, 0, 0, 0);
        return Color32::From(Color(r / a, g / a, b / a, a / totalWeight));
    }
};

}  // namespace

std::shared_ptr<Texture> ImageScaler::Resize(const Texture& source, int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    auto out = Texture::Create(width, height, source.Name());
    width = out->Width();  // a refused size leaves an empty texture
    height = out->Height();
    if (width == 0 || height == 0 || source.Width() == 0 || source.Height() == 0) return out;
    const float sx = static_cast<float>(source.Width()) / width;
    const float sy = static_cast<float>(source.Height()) / height;
    auto pixels = out->MutablePixels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Premultiplied sum;
            float weight = 0.0f;
            if (sx > 1.0f || sy > 1.0f) {
                // Every source pixel the target pixel covers, weighted by the covered part.
                const float x0 = x * sx, x1 = (x + 1) * sx, y0 = y * sy, y1 = (y + 1) * sy;
                // Shrinking 3 rows to 2 gives sy = 1.5: target row 0 takes row 0 in full and half
                // of row 1, target row 1 the other half and row 2. The limit to the source height
                // guards against y1 rounding up past the last row.
                for (int v = static_cast<int>(y0); v < std::min(static_cast<int>(std::ceil(y1)), source.Height());
                     ++v) {
                    const float wy = std::min(y1, v + 1.0f) - std::max(y0, static_cast<float>(v));
                    for (int u = static_cast<int>(x0); u < std::min(static_cast<int>(std::ceil(x1)), source.Width());
                         ++u) {
                        const float wx = std::min(x1, u + 1.0f) - std::max(x0, static_cast<float>(u));
                        sum.Add(source.GetPixel32(u, v), wx * wy);
                        // Summing the parts really covered keeps alpha right even where the edge
                        // was cut.
                        weight += wx * wy;
                    }
                }
            } else {
                // The halves align pixel centres. Growing 2 columns to 4, target 1 lands at 1.5 *
                // 0.5 - 0.5 = 0.25, three quarters of column 0 and one quarter of column 1; target
                // 0 would land at -0.25 and is clamped to 0.
                const float fx = std::clamp((x + 0.5f) * sx - 0.5f, 0.0f, source.Width() - 1.0f);
                const float fy = std::clamp((y + 0.5f) * sy - 0.5f, 0.0f, source.Height() - 1.0f);
                const int u = static_cast<int>(fx);
                const int v = static_cast<int>(fy);
                const float tx = fx - u;
                const float ty = fy - v;
                // On the last column or row the neighbour is the pixel itself, which keeps the
                // read inside the source.
                const int u1 = std::min(u + 1, source.Width() - 1);
                const int v1 = std::min(v + 1, source.Height() - 1);
                sum.Add(source.GetPixel32(u, v), (1 - tx) * (1 - ty));
                sum.Add(source.GetPixel32(u1, v), tx * (1 - ty));
                sum.Add(source.GetPixel32(u, v1), (1 - tx) * ty);
                sum.Add(source.GetPixel32(u1, v1), tx * ty);
                // The four blend weights add up to 1 by construction.
                weight = 1.0f;
            }
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                sum.Resolve(weight);
        }
    }
    out->Apply();
    return out;
}

}  // namespace engine
