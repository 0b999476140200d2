/*
 * Draws a table of shape styles along two routes, one that leaves out samples it deems needless
 * and one that takes them all, and compares the two images pixel by pixel. No stored picture is
 * involved, so a pass means the routes agree with each other. A new style needs just a row in the
 * table, whose name labels its failures.
 */
#include "engine/art/ShapeRasterizer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Color;
using engine::ShapeKind;
using engine::ShapeRasterizer;
using engine::ShapeStyle;

// The pixels Render skips sampling must come out exactly as sampling them would: the app's panels, badges,
// rings and stars, with and without outlines, at sizes and widths around the sampled band.
TEST(ShapeRasterizerTest, SkippingPixelsAwayFromTheEdgesDrawsTheSamePixels) {
    const Color blue{0.2f, 0.4f, 0.9f, 1.0f};
    const Color glass{1.0f, 1.0f, 1.0f, 0.45f};
    const Color ink{0.1f, 0.1f, 0.1f, 1.0f};
    struct Case {
        const char* name;
        ShapeStyle style;
    };
    // Rows fill ShapeStyle by position, so reordering its fields changes what they mean. Trailing
    // values left out take the struct's defaults. The pill asks for a radius of 500 where half its
    // height is 30, which covers radii too large for the shape.
    const Case cases[] = {
        {"panel", {ShapeKind::RoundedRectangle, 300, 180, blue, Color::Clear(), 0.0f, 40.0f}},
        {"square corners", {ShapeKind::RoundedRectangle, 64, 40, blue, Color::Clear(), 0.0f, 0.0f}},
        {"pill", {ShapeKind::RoundedRectangle, 200, 60, glass, ink, 3.0f, 500.0f}},
        {"hairline outline", {ShapeKind::RoundedRectangle, 90, 90, blue, ink, 0.4f, 12.0f}},
        {"outline of a pixel", {ShapeKind::RoundedRectangle, 90, 90, blue, ink, 1.0f, 12.0f}},
        {"thick see-through outline", {ShapeKind::RoundedRectangle, 120, 80, blue, glass, 9.5f, 20.0f}},
        {"circle", {ShapeKind::Circle, 129, 129, blue, ink, 2.5f}},
        {"ellipse", {ShapeKind::Circle, 240, 70, glass}},
        {"star", {ShapeKind::Star, 150, 150, blue, ink, 4.0f, 0.0f, 5, 0.45f}},
        {"thin star", {ShapeKind::Star, 97, 61, blue, Color::Clear(), 0.0f, 0.0f, 8, 0.1f}},
        {"ring", {ShapeKind::Ring, 160, 160, blue, ink, 2.0f, 0.0f, 5, 0.7f}},
        {"clear fill", {ShapeKind::Circle, 50, 50, Color::Clear(), ink, 2.0f}},
        {"one pixel", {ShapeKind::Circle, 1, 1, blue}},
        {"three pixels", {ShapeKind::RoundedRectangle, 3, 3, blue, ink, 1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        const auto fast = ShapeRasterizer::Render(c.style, c.name);
        const auto sampled = ShapeRasterizer::RenderEverySample(c.style, c.name);
        // The loops below index both images by the size of the first, so a mismatch has to end the
        // test here.
        ASSERT_EQ(fast->Width(), sampled->Width()) << c.name;
        ASSERT_EQ(fast->Height(), sampled->Height()) << c.name;
        // Counting gives one failure per style; the panel alone has 300 x 180 = 54000 pixels that
        // could each report.
        int differing = 0;
        for (int y = 0; y < fast->Height(); ++y) {
            for (int x = 0; x < fast->Width(); ++x) {
                if (!(fast->GetPixel32(x, y) == sampled->GetPixel32(x, y))) ++differing;
            }
        }
        EXPECT_EQ(differing, 0) << c.name;
    }
}

}  // namespace
