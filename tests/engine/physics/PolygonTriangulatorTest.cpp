/*
 * Runs a table of outlines through the convexity check and the triangulator, comparing the number
 * of triangles and their summed area with known values.
 */
#include "engine/physics/PolygonTriangulator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::PolygonTriangulator;
using engine::Vector2;

float Area(const std::vector<std::array<Vector2, 3>>& triangles) {
    float total = 0;
    for (const auto& t : triangles) {
        // Half the cross product of two edges is the triangle's area; the absolute value makes the
        // winding of the triangle irrelevant.
        total += std::abs((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[1].y - t[0].y) * (t[2].x - t[0].x)) * 0.5f;
    }
    return total;
}

TEST(PolygonTriangulatorTest, CutsOutlinesIntoTrianglesCoveringTheirArea) {
    struct Case {
        const char* name;
        std::vector<Vector2> points;
        bool convex;
        std::size_t triangles;
        float area;
    };
    // An outline of n corners yields n - 2 triangles: 2 for a square, 4 for the six-cornered ell.
    // Outlines without area count as not convex and yield none. The clockwise square must give the
    // same answers as the other one.
    const Case cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true, 2, 1.0f},
        {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, true, 2, 1.0f},
        {"ell", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, false, 4, 3.0f},
        {"arrow", {{0, 0}, {2, 1}, {0, 2}, {1, 1}}, false, 2, 1.0f},
        {"line", {{0, 0}, {1, 0}, {2, 0}}, false, 0, 0.0f},
        {"two points", {{0, 0}, {1, 1}}, false, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PolygonTriangulator::IsConvex(c.points), c.convex);
        const auto triangles = PolygonTriangulator::Triangulate(c.points);
        EXPECT_EQ(triangles.size(), c.triangles);
        EXPECT_NEAR(Area(triangles), c.area, 1e-5f);
    }
}

}  // namespace
