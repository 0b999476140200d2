#pragma once

#include <vector>

#include "ColorGradient.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class DrawContext;

// The triangles of a wide line through points: a quad per segment, its width and colour running from
// the first point to the last by length along the line. Corners are bevelled, or rounded with
// `cornerVertices` above 0; ends are square, or rounded with `capVertices` above 0. Built in the space the
// points are in and drawn through a draw context as plain coloured triangles.
class LineMesh {
public:
    struct Vertex {
        Vector2 position;
        Color color;
    };
    struct Style {
        float startWidth = 0.1f;
        float endWidth = 0.1f;
        ColorGradient colors;  // over the length, 0 at the first point
        int cornerVertices = 0;
        int capVertices = 0;
        bool loop = false;
    };

    void Build(const std::vector<Vector2>& points, const Style& style);
    void Clear();
    bool Empty() const { return indices_.empty(); }
    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }

    void Draw(DrawContext& context) const;

private:
    int AddVertex(Vector2 position, const Color& color);
    void AddDisc(Vector2 center, float radius, const Color& color, int roundness);

    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
