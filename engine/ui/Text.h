#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Graphic.h"
#include "ILayoutElement.h"
#include "RichText.h"
#include "TextAnchor.h"

namespace engine {

// A UI text: font size in canvas units, style, alignment in the rect, line spacing, wrapping at the rect's
// width (or running over it), truncation of lines below the rect, an optional best fit that picks the
// largest size between min and max that fits, and the rich-text subset of RichText. Drawn with the
// world's TextRasterizer (its font chain unless fonts are given); without any usable font it draws
// nothing, and the rasterizer has said why.
class Text : public Graphic, public ILayoutElement {
public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    // One piece of a laid-out line, in the text's own units from the top-left of the text block.
    struct Piece {
        RichText::Run run;
        float x = 0;
        float width = 0;
        float height = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0;
        float height = 0;
    };
    struct Layout {
        std::vector<Line> lines;
        float width = 0;
        float height = 0;
        int fontSize = 0;
    };

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    FontStyle GetFontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style);
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode VerticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode) { verticalOverflow_ = mode; }
    bool ResizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool on) { bestFit_ = on; }
    int ResizeTextMinSize() const { return minSize_; }
    int ResizeTextMaxSize() const { return maxSize_; }
    void SetResizeTextMinSize(int size) { minSize_ = size; }
    void SetResizeTextMaxSize(int size) { maxSize_ = size; }
    bool SupportRichText() const { return richText_; }
    void SetSupportRichText(bool on);
    const std::vector<std::filesystem::path>& Fonts() const { return fonts_; }
    void SetFonts(std::vector<std::filesystem::path> fonts);
    // A rim around the glyphs (width 0 for none), so light text reads on a light ground.
    void SetOutline(Color color, int width) {
        outlineColor_ = color;
        outlineWidth_ = width;
    }
    int OutlineWidth() const { return outlineWidth_; }
    const Color& OutlineColor() const { return outlineColor_; }

    // The layout at the given width (wrapping as set), and the one the text is drawn with.
    Layout BuildLayout(float width, bool wrap, int fontSize) const;
    Layout CurrentLayout() const;
    float PreferredWidth() const;
    float PreferredHeight() const;

    void DrawWith(DrawContext& context, const Color& color) const override;

    float LayoutMin(int /*axis*/) const override { return 0.0f; }
    float LayoutPreferred(int axis) const override { return axis == 0 ? PreferredWidth() : PreferredHeight(); }
    float LayoutFlexible(int /*axis*/) const override { return -1.0f; }

private:
    std::vector<RichText::Run> Runs(int fontSize) const;
    // Width and line height of `text` in one style; false without a font.
    bool Measure(const std::string& text, const RichText::Run& run, float& width, float& height) const;

    std::string text_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1.0f;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool bestFit_ = false;
    int minSize_ = 10;
    int maxSize_ = 40;
    bool richText_ = true;
    std::vector<std::filesystem::path> fonts_;
    Color outlineColor_ = Color::Black();
    int outlineWidth_ = 0;
};

}  // namespace engine
