/*
 * Draws debug panels and text straight through the DrawContext. Text is first rendered to a
 * texture by the TextRasterizer, already in its final colour, and then drawn as a quad at its own
 * size with a white tint. When the rasterizer returns no texture, the label is skipped.
 */
#include "OverlayPainter.h"

#include "TextRasterizer.h"

namespace engine {
namespace {
constexpr Color kPanel{0.1f, 0.1f, 0.12f, 0.8f};
constexpr Color kTitleBar{0.25f, 0.3f, 0.45f, 0.95f};
constexpr Color kEdge{0.8f, 0.8f, 0.85f, 1.0f};
constexpr float kPadding = 4.0f;
}  // namespace

void OverlayPainter::Area(const Rect& area, const Color& fill) { context_.FillRect(area, fill); }

void OverlayPainter::Box(const Rect& area, std::string_view title) {
    context_.FillRect(area, kPanel);
    // With y = 100 and a height of 80 the top is 180, so the bar starts at 160. The outline comes
    // after both fills so that they do not cover it.
    const Rect bar(area.x, area.YMax() - kTitleHeight, area.width, kTitleHeight);
    context_.FillRect(bar, kTitleBar);
    context_.OutlineRect(area, kEdge);
    Label({bar.x + kPadding, bar.y + 2.0f}, title);
}

void OverlayPainter::Label(Vector2 position, std::string_view text, const Color& color, int pixelSize) {
    TextStyle style;
    style.pixelSize = pixelSize;
    style.color = color;
    const auto texture = text_.Render(text, style);
    if (!texture) return;
    const float w = static_cast<float>(texture->Width());
    const float h = static_cast<float>(texture->Height());
    const Vector2 corners[4] = {
        position, {position.x + w, position.y}, {position.x + w, position.y + h}, {position.x, position.y + h}};
    context_.DrawTextureQuad(*texture, Rect(0, 0, w, h), corners, Color::White());
}

void OverlayPainter::CentredLabel(Vector2 centre, std::string_view text, const Color& color, int pixelSize, bool bold) {
    TextStyle style;
    style.pixelSize = pixelSize;
    style.color = color;
    style.bold = bold;
    const auto texture = text_.Render(text, style);
    if (!texture) return;
    const float w = static_cast<float>(texture->Width());
    const float h = static_cast<float>(texture->Height());
    // The text must be rendered first to know its size: 60 by 16 around (100, 50) starts at (70,
    // 42).
    const Vector2 at{centre.x - w * 0.5f, centre.y - h * 0.5f};
    const Vector2 corners[4] = {at, {at.x + w, at.y}, {at.x + w, at.y + h}, {at.x, at.y + h}};
    context_.DrawTextureQuad(*texture, Rect(0, 0, w, h), corners, Color::White());
}

}  // namespace engine
