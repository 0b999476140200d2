/*
 * Build turns a list of points into one list of coloured triangles, and Draw converts them to
 * target pixels and renders or fingerprints them. Build drops repeated points, measures the length
 * along the line, and takes the width and colour at each point from that. Quads, corner fills and
 * end caps are then appended in this order, each with its own vertices. Indices are positions in
 * the vertex list, so both lists are cleared and grown together.
 */
#include "LineMesh.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/DrawContext.h"

namespace engine {
namespace {

constexpr float kSamePoint = 1e-6f;
constexpr int kMinDiscSegments = 8;
constexpr int kMaxDiscSegments = 64;

// The unit normal: from (0,0) to (2,0) it is (0,1). Equal points give a zero vector instead of a
// division by zero.
Vector2 Normal(Vector2 from, Vector2 to) {
    const Vector2 d = to - from;
    const float length = d.Magnitude();
    return length <= 0.0f ? Vector2{0.0f, 0.0f} : Vector2{-d.y / length, d.x / length};
}

}  // namespace

void LineMesh::Clear() {
    vertices_.clear();
    indices_.clear();
}

int LineMesh::AddVertex(Vector2 position, const Color& color) {
    vertices_.push_back({position, color});
    return static_cast<int>(vertices_.size()) - 1;
}

void LineMesh::AddDisc(Vector2 center, float radius, const Color& color, int roundness) {
    if (radius <= 0.0f) return;
    // Four segments per step of roundness within the limits: 1 gives 8, 5 gives 20, 16 and above
    // give 64.
    const int segments = std::clamp(roundness * 4, kMinDiscSegments, kMaxDiscSegments);
    const int middle = AddVertex(center, color);
    const int first = static_cast<int>(vertices_.size());
    for (int i = 0; i < segments; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        AddVertex(center + Vector2{std::cos(a), std::sin(a)} * radius, color);
    }
    // The modulo closes the rim: with 8 segments the last triangle is middle, first + 7, first.
    for (int i = 0; i < segments; ++i) indices_.insert(indices_.end(), {middle, first + i, first + (i + 1) % segments});
}

void LineMesh::Build(const std::vector<Vector2>& input, const Style& style) {
    Clear();
    std::vector<Vector2> points;
    points.reserve(input.size() + 1);
    for (const Vector2& p : input) {
        // Compared with the last point kept, not the last one read, so a run of tiny steps still
        // adds a point once it has moved far enough.
        if (points.empty() || (p - points.back()).SqrMagnitude() > kSamePoint * kSamePoint) points.push_back(p);
    }
    // The repeated first point gives the loop its closing segment. Two points stay an open line,
    // as closing them would only retrace it.
    if (style.loop && points.size() > 2) points.push_back(points.front());
    // The lists are already cleared, so too few points leave an empty mesh and not the previous
    // one.
    if (points.size() < 2) return;

    std::vector<float> along(points.size(), 0.0f);
    for (std::size_t i = 1; i < points.size(); ++i)
        along[i] = along[i - 1] + Vector2::Distance(points[i - 1], points[i]);
    const float total = along.back();
    // Half the width at a point, as vertices are offset to both sides. For points at 0, 1 and 4 on
    // the x axis the middle one has fraction 0.25, so widths from 2 to 1 give 1.75 there and an
    // offset of 0.875.
    const auto widthAt = [&](std::size_t i) {
        const float f = total > 0.0f ? along[i] / total : 0.0f;
        return std::max(0.0f, style.startWidth + (style.endWidth - style.startWidth) * f) * 0.5f;
    };
    const auto colorAt = [&](std::size_t i) { return style.colors.Evaluate(total > 0.0f ? along[i] / total : 0.0f); };

    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector2 n = Normal(points[i], points[i + 1]);
        const float w0 = widthAt(i);
        const float w1 = widthAt(i + 1);
        const Color c0 = colorAt(i);
        const Color c1 = colorAt(i + 1);
        const int a = AddVertex(points[i] + n * w0, c0);
        const int b = AddVertex(points[i] - n * w0, c0);
        const int c = AddVertex(points[i + 1] - n * w1, c1);
        const int d = AddVertex(points[i + 1] + n * w1, c1);
        // Two triangles that share the diagonal from a to c.
        indices_.insert(indices_.end(), {a, b, c, a, c, d});
    }

    // Corners: fill the wedge between neighbouring segments on both sides (the inner one is hidden). A
    // closed line also turns at its first point.
    const std::size_t last = points.size() - 1;
    const auto addCorner = [&](Vector2 before, std::size_t at, Vector2 after) {
        const Vector2 here = points[at];
        const float w = widthAt(at);
        const Color color = colorAt(at);
        // A disc as wide as the line covers the gap at any angle of turn, so the normals are not
        // needed.
        if (style.cornerVertices > 0) {
            AddDisc(here, w, color, style.cornerVertices);
            return;
        }
        const Vector2 n0 = Normal(before, here);
        const Vector2 n1 = Normal(here, after);
        const int m = AddVertex(here, color);
        // With both sides filled, the direction of the turn needs no test.
        for (const float side : {1.0f, -1.0f}) {
            const int p = AddVertex(here + n0 * (w * side), color);
            const int q = AddVertex(here + n1 * (w * side), color);
            indices_.insert(indices_.end(), {m, p, q});
        }
    };
    for (std::size_t i = 1; i < last; ++i) addCorner(points[i - 1], i, points[i + 1]);
    // In a closed line the last point is a copy of the first, so the neighbour before point 0 is
    // at last - 1.
    if (style.loop && last >= 2) addCorner(points[last - 1], 0, points[1]);

    if (style.capVertices > 0 && !style.loop) {
        AddDisc(points.front(), widthAt(0), colorAt(0), style.capVertices);
        AddDisc(points.back(), widthAt(last), colorAt(last), style.capVertices);
    }
}

void LineMesh::Draw(DrawContext& context) const {
    // BeginCall comes first in the test, so it also runs for an empty mesh.
    if (!context.BeginCall() || indices_.empty()) return;
    std::vector<SDL_Vertex> native;
    native.reserve(vertices_.size());
    for (const Vertex& v : vertices_) {
        const Vector2 p = context.ToTargetPixels(v.position);
        const Color32 c = Color32::From(v.color);
        native.push_back(SDL_Vertex{{p.x, p.y}, {c.r, c.g, c.b, c.a}, {0.0f, 0.0f}});
    }
    // With a fingerprint the final pixels, colours and indices are recorded and nothing is
    // rendered.
    if (DrawFingerprint* print = context.Fingerprint()) {
        print->Add(DrawFingerprint::Call::Triangles);
        for (const SDL_Vertex& v : native) {
            print->AddPixels(v.position.x);
            print->AddPixels(v.position.y);
            print->Add(v.color);
        }
        for (const int index : indices_) print->Add(index);
        return;
    }
    SDL_Renderer* renderer = context.Surface().Native();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // There is no texture, so the zero texture coordinates have no effect and the vertex colours
    // show as they are.
    SDL_RenderGeometry(renderer, nullptr, native.data(), static_cast<int>(native.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

}  // namespace engine
