#pragma once

#include <string_view>

#include "DrawContext.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class TextRasterizer;

// Immediate-mode drawing for debug panels, handed to the renderer's overlay hooks every drawn frame. All
// positions are screen pixels from the bottom-left; nothing is kept between frames.
class OverlayPainter {
public:
    static constexpr int kLabelSize = 14;
    static constexpr float kTitleHeight = 20.0f;

    OverlayPainter(DrawContext& context, TextRasterizer& text) : context_(context), text_(text) {}

    void Area(const Rect& area, const Color& fill);
    // A panel with a title bar along its top edge.
    void Box(const Rect& area, std::string_view title);
    // Text with its bottom-left corner at `position`.
    void Label(Vector2 position, std::string_view text, const Color& color = Color::White(),
               int pixelSize = kLabelSize);
    // Text centred on `centre`, bold when asked.
    void CentredLabel(Vector2 centre, std::string_view text, const Color& color, int pixelSize, bool bold = false);

private:
    DrawContext& context_;
    TextRasterizer& text_;
};

}  // namespace engine
