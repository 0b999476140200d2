/*
 * Builds line meshes directly, with no renderer, and inspects their vertices and indices.
 */
#include "engine/particles/LineMesh.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LineMeshTest, DegenerateInputBuildsNothingOrOnlyWhatItCan) {
    LineMesh mesh;
    LineMesh::Style style;
    mesh.Build({}, style);
    EXPECT_TRUE(mesh.Empty());
    mesh.Build({{1, 1}, {1, 1}, {1, 1}}, style);
    EXPECT_TRUE(mesh.Empty()) << "one point repeated is no line";
    // The style is shared by the later builds, so loop stays set for the negative width case too.
    style.loop = true;
    mesh.Build({{0, 0}, {1, 0}}, style);
    // One quad is two triangles of three indices; a closing segment back to the start would add
    // more.
    EXPECT_EQ(mesh.Indices().size(), 6u) << "two points cannot close a loop: one quad";
    style.startWidth = style.endWidth = -1.0f;
    mesh.Build({{0, 0}, {1, 0}}, style);
    for (const auto& v : mesh.Vertices()) EXPECT_FLOAT_EQ(v.position.y, 0.0f) << "a negative width draws as none";
}

TEST(LineMeshTest, WidthAndColourFollowTheLengthNotThePointCount) {
    LineMesh mesh;
    LineMesh::Style style;
    style.startWidth = 0.0f;
    style.endWidth = 4.0f;
    style.colors = ColorGradient::Between(Color::Black(), Color::White());
    // The middle point sits a quarter of the way along.
    mesh.Build({{0, 0}, {1, 0}, {4, 0}}, style);
    ASSERT_GE(mesh.Vertices().size(), 8u);
    // At x = 1 of 4 the fraction is 0.25, so the width is 1, half of it lies on each side, and red
    // is 0.25. Counting points instead would give 0.5 and a width of 2.
    const LineMesh::Vertex& firstSegmentEnd = mesh.Vertices()[2];
    EXPECT_FLOAT_EQ(firstSegmentEnd.position.x, 1.0f);
    EXPECT_FLOAT_EQ(std::fabs(firstSegmentEnd.position.y), 0.5f);
    EXPECT_FLOAT_EQ(firstSegmentEnd.color.r, 0.25f);
}

}  // namespace
}  // namespace engine
