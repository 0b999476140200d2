/*
 * Turns a shape description into a texture by asking, at points inside each pixel, how far the
 * point lies from the shape's edge. Distance picks the formula for the kind, and its sign and size
 * decide between clear, outline and fill. Draw averages sixteen such samples per pixel; for Render
 * it first asks Uniform whether the distance at the pixel's centre already settles all of them.
 * That shortcut holds only while no distance function changes faster than the point moves, which
 * any new shape must respect.
 */
#include "ShapeRasterizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

// Samples along one side of a pixel. kSampleReach depends on it: with 4, the outermost samples sit
// 0.375 px from the centre on each axis, about 0.53 px away diagonally.
constexpr int kSamples = 4;

struct Point {
    float x;
    float y;
};

// Signed distance to the shape's boundary: negative inside.
float RoundedBoxDistance(const ShapeStyle& s, float x, float y) {
    const float hw = s.width * 0.5f;
    const float hh = s.height * 0.5f;
    // A radius above half the shorter side would turn the inner box inside out, so it stops there
    // and gives a pill or a circle.
    const float r = std::clamp(s.cornerRadius, 0.0f, std::min(hw, hh));
    const float qx = std::fabs(x - hw) - (hw - r);
    const float qy = std::fabs(y - hh) - (hh - r);
    const float ox = std::max(qx, 0.0f);
    const float oy = std::max(qy, 0.0f);
    // Away from the corners one of the two is 0, and the hypotenuse is the other (exactly).
    const float outside = ox == 0.0f ? oy : oy == 0.0f ? ox : std::hypot(ox, oy);
    // For a 128 x 128 box with radius 16, the middle of the right edge has qx 16 and qy -48,
    // giving 16 + 0 - 16 = 0; the centre gives 0 - 48 - 16 = -64.
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// The ellipse inscribed in the box, measured in units of its smaller radius.
float EllipseDistance(const ShapeStyle& s, float x, float y, float scale) {
    const float rx = s.width * 0.5f * scale;
    const float ry = s.height * 0.5f * scale;
    // An empty ellipse has no inside, so every point counts as outside it. This also avoids
    // dividing by zero for a ring whose hole has ratio 0.
    if (rx <= 0 || ry <= 0) return 1.0f;
    const float nx = (x - s.width * 0.5f) / rx;
    const float ny = (y - s.height * 0.5f) / ry;
    // Exact for a circle. In a long ellipse it understates distances along the longer axis: at 200
    // x 100, the point halfway from the centre to the right end gives -25, though that end is 50
    // px away. Scaling by the smaller radius is what keeps the value from changing faster than the
    // point moves.
    return (std::sqrt(nx * nx + ny * ny) - 1.0f) * std::min(rx, ry);
}

// Alternates outer and inner corners around the centre, sized by the shorter side. Five points
// give ten corners 36 degrees apart.
std::vector<Point> StarOutline(const ShapeStyle& s) {
    const int points = std::max(s.points, 2);
    const float cx = s.width * 0.5f;
    const float cy = s.height * 0.5f;
    const float outer = std::min(cx, cy);
    const float inner = outer * std::clamp(s.innerRatio, 0.05f, 1.0f);
    std::vector<Point> outline;
    for (int i = 0; i < points * 2; ++i) {
        // The first tip points straight up.
        const float angle = std::numbers::pi_v<float> / 2 + i * std::numbers::pi_v<float> / points;
        const float r = i % 2 == 0 ? outer : inner;
        outline.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return outline;
}

float PolygonDistance(const std::vector<Point>& poly, float x, float y) {
    float best = 1e30f;
    bool inside = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Point a = poly[j];
        const Point b = poly[i];
        // Even-odd test with a ray towards greater x. The strict comparison on both ends counts a
        // shared corner once and skips level edges, whose height of 0 would be the divisor.
        if ((b.y > y) != (a.y > y) && x < (a.x - b.x) * (y - b.y) / (a.y - b.y) + b.x) inside = !inside;
        const float ex = b.x - a.x;
        const float ey = b.y - a.y;
        // The nearest place on the edge as a fraction of its length, clamped so that points past
        // an end measure to the corner.
        const float t = std::clamp(((x - a.x) * ex + (y - a.y) * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
        best = std::min(best, std::hypot(x - a.x - t * ex, y - a.y - t * ey));
    }
    return inside ? -best : best;
}

float Distance(const ShapeStyle& s, const std::vector<Point>& star, float x, float y) {
    switch (s.kind) {
        case ShapeKind::RoundedRectangle:
            return RoundedBoxDistance(s, x, y);
        case ShapeKind::Circle:
            return EllipseDistance(s, x, y, 1.0f);
        case ShapeKind::Star:
            return PolygonDistance(star, x, y);
        case ShapeKind::Ring: {
            const float outer = EllipseDistance(s, x, y, 1.0f);
            const float hole = EllipseDistance(s, x, y, std::clamp(s.innerRatio, 0.0f, 0.99f));
            // Inside the ring means inside the outer ellipse and outside the hole, so the larger
            // value decides. With radii 64 and 32, a point 48 from the centre gives max(-16, -16)
            // = -16.
            return std::max(outer, -hole);
        }
    }
    return 1.0f;
}

// Whether every sample of a pixel lies in one band (outside, the outline or the fill), judged from the distance
// at its centre: the distances are 1-Lipschitz and no sample lies farther than 0.53 px from the centre.
constexpr float kSampleReach = 0.6f;

// Returns the colour shared by all samples, or null when the pixel must be sampled. With an
// outline 4 px wide, a centre at -2 is all outline, -5 is all fill, and -4 is too near the inner
// border to tell. The pointer may refer into `s`, which has to outlive it.
const Color* Uniform(const ShapeStyle& s, bool edged, float centre) {
    static constexpr Color kOutside = Color::Clear();
    if (centre > kSampleReach) return &kOutside;
    if (centre > -kSampleReach) return nullptr;
    if (!edged) return &s.fill;
    if (centre > -s.outlineWidth + kSampleReach) return &s.outline;
    if (centre < -s.outlineWidth - kSampleReach) return &s.fill;
    return nullptr;
}

std::shared_ptr<Texture> Draw(const ShapeStyle& style, std::string name, bool skipUniformPixels) {
    auto texture = Texture::Create(std::max(style.width, 1), std::max(style.height, 1), std::move(name));
    const auto star = style.kind == ShapeKind::Star ? StarOutline(style) : std::vector<Point>{};
    const bool edged = style.outlineWidth > 0.0f && style.outline.a > 0.0f;
    auto pixels = texture->MutablePixels();
    const float step = 1.0f / kSamples;
    for (int py = 0; py < texture->Height(); ++py) {
        for (int px = 0; px < texture->Width(); ++px) {
            const Color* uniform =
                skipUniformPixels ? Uniform(style, edged, Distance(style, star, px + 0.5f, py + 0.5f)) : nullptr;
            // Premultiplied sums of the samples, so edges blend towards clear without dark fringes.
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Color* c = uniform;
                    if (!c) {
                        const float x = px + (sx + 0.5f) * step;
                        const float y = py + (sy + 0.5f) * step;
                        const float d = Distance(style, star, x, y);
                        if (d > 0.0f) continue;
                        c = edged && d > -style.outlineWidth ? &style.outline : &style.fill;
                    } else if (c->a <= 0.0f) {
                        // A clear colour adds nothing to the sums, so the pixel ends as clear.
                        break;
                    }
                    r += c->r * c->a;
                    g += c->g * c->a;
                    b += c->b * c->a;
                    a += c->a;
                }
            }
            const float n = kSamples * kSamples;
            // Dividing by the summed alpha restores the straight colour: eight opaque white
            // samples out of sixteen give white at alpha 0.5.
            const Color out = a > 0 ? Color(r / a, g / a, b / a, a / n) : Color::Clear();
            pixels[static_cast<std::size_t>(py) * static_cast<std::size_t>(texture->Width()) +
                   static_cast<std::size_t>(px)] = Color32::From(out);
        }
    }
    texture->Apply();
    return texture;
}

}  // namespace

std::shared_ptr<Texture> ShapeRasterizer::Render(const ShapeStyle& style, std::string name) {
    return Draw(style, std::move(name), true);
}

std::shared_ptr<Texture> ShapeRasterizer::RenderEverySample(const ShapeStyle& style, std::string name) {
    return Draw(style, std::move(name), false);
}

}  // namespace engine
