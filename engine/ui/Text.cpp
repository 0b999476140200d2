#include "Text.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "RectTransform.h"
#include "engine/core/World.h"
#include "engine/render/DrawContext.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Untagged runs carry this colour and draw in the text's own; a <color> tag replaces it.
constexpr Color kOwnColor{-1.0f, -1.0f, -1.0f, -1.0f};
// How far italic text leans: the top edge moves right by this share of the height.
constexpr float kItalicSlant = 0.2f;

enum class Token { Word, Space, Break };

Token KindOf(char c) { return c == '\n' ? Token::Break : (c == ' ' || c == '\t') ? Token::Space : Token::Word; }

bool SameStyle(const RichText::Run& a, const RichText::Run& b) {
    return a.color == b.color && a.bold == b.bold && a.italic == b.italic && a.size == b.size;
}

}  // namespace

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    MarkLayoutDirty();
}

void Text::SetFontSize(int size) {
    fontSize_ = std::max(size, 1);
    MarkLayoutDirty();
}

void Text::SetFontStyle(FontStyle style) {
    fontStyle_ = style;
    MarkLayoutDirty();
}

void Text::SetLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    MarkLayoutDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    horizontalOverflow_ = mode;
    MarkLayoutDirty();
}

void Text::SetSupportRichText(bool on) {
    richText_ = on;
    MarkLayoutDirty();
}

void Text::SetFonts(std::vector<std::filesystem::path> fonts) {
    fonts_ = std::move(fonts);
    MarkLayoutDirty();
}

std::vector<RichText::Run> Text::Runs(int fontSize) const {
    RichText::Run base;
    base.color = kOwnColor;
    base.bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
    base.italic = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic;
    base.size = fontSize;
    if (richText_) return RichText::Parse(text_, base);
    base.text = text_;
    return {base};
}

bool Text::Measure(const std::string& text, const RichText::Run& run, float& width, float& height) const {
    TextStyle style;
    style.pixelSize = run.size;
    style.bold = run.bold;
    style.fonts = fonts_;
    TTF_Font* font = GetWorld().Service<TextRasterizer>().PickFont(text, style);
    if (!font) return false;
    int w = 0;
    int h = 0;
    if (!text.empty() && TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) w = 0;
    width = static_cast<float>(w);
    height = static_cast<float>(TTF_FontLineSkip(font));
    return true;
}

Text::Layout Text::BuildLayout(float width, bool wrap, int fontSize) const {
    Layout layout;
    layout.fontSize = fontSize;
    layout.lines.emplace_back();
    bool softBreak = false;  // the current line began at a wrap, so leading spaces are dropped
    auto newLine = [&](bool soft) {
        Line& line = layout.lines.back();
        while (!line.pieces.empty() && KindOf(line.pieces.back().run.text[0]) == Token::Space && soft) {
            line.width -= line.pieces.back().width;
            line.pieces.pop_back();
        }
        layout.lines.emplace_back();
        softBreak = soft;
    };
    float emptyHeight = 0.0f;
    for (const RichText::Run& run : Runs(fontSize)) {
        float unused = 0.0f;
        float runHeight = 0.0f;
        if (!Measure("A", run, unused, runHeight)) return {};
        emptyHeight = std::max(emptyHeight, runHeight);
        std::size_t i = 0;
        while (i < run.text.size()) {
            const Token kind = KindOf(run.text[i]);
            std::size_t end = i + 1;
            if (kind != Token::Break) {
                while (end < run.text.size() && KindOf(run.text[end]) == kind) ++end;
            }
            const std::string token = run.text.substr(i, end - i);
            i = end;
            if (kind == Token::Break) {
                layout.lines.back().height = std::max(layout.lines.back().height, runHeight);
                newLine(false);
                continue;
            }
            float w = 0.0f;
            float h = 0.0f;
            Measure(token, run, w, h);
            Line* line = &layout.lines.back();
            if (wrap && kind == Token::Word && line->width > 0.0f && line->width + w > width) {
                newLine(true);
                line = &layout.lines.back();
            }
            if (kind == Token::Space && line->pieces.empty() && softBreak) continue;
            Piece piece;
            piece.run = run;
            piece.run.text = token;
            piece.x = line->width;
            piece.width = w;
            piece.height = h;
            line->pieces.push_back(std::move(piece));
            line->width += w;
            line->height = std::max(line->height, h);
        }
    }
    for (Line& line : layout.lines) {
        if (line.height <= 0.0f) line.height = emptyHeight;
        // Neighbouring pieces of one style draw as one texture.
        std::vector<Piece> merged;
        for (Piece& piece : line.pieces) {
            if (!merged.empty() && SameStyle(merged.back().run, piece.run)) {
                merged.back().run.text += piece.run.text;
                merged.back().width += piece.width;
            } else {
                merged.push_back(std::move(piece));
            }
        }
        line.pieces = std::move(merged);
        layout.width = std::max(layout.width, line.width);
        layout.height += line.height * lineSpacing_;
    }
    return layout;
}

Text::Layout Text::CurrentLayout() const {
    const RectTransform* rect = GetRectTransform();
    const Vector2 size = rect ? rect->Size() : Vector2{};
    const bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    if (!bestFit_) return BuildLayout(size.x, wrap, fontSize_);
    Layout layout;
    for (int s = std::max(maxSize_, 1); s >= std::max(std::min(minSize_, maxSize_), 1); --s) {
        layout = BuildLayout(size.x, wrap, s);
        if (layout.height <= size.y && (wrap || layout.width <= size.x)) break;
    }
    return layout;
}

float Text::PreferredWidth() const { return BuildLayout(0.0f, false, fontSize_).width; }

float Text::PreferredHeight() const {
    const RectTransform* rect = GetRectTransform();
    return BuildLayout(rect ? rect->Size().x : 0.0f, horizontalOverflow_ == HorizontalWrapMode::Wrap, fontSize_).height;
}

void Text::DrawWith(DrawContext& context, const Color& color) const {
    const RectTransform* rect = GetRectTransform();
    if (!rect || text_.empty() || color.a <= 0.0f) return;
    const Layout layout = CurrentLayout();
    const Rect r = rect->GetRect();
    const float alignX = AlignmentOnAxis(alignment_, 0);
    const float alignY = AlignmentOnAxis(alignment_, 1);
    float top = r.YMax() - (r.height - layout.height) * alignY;
    const Affine2D m = rect->LocalToWorldMatrix();
    TextRasterizer& rasterizer = GetWorld().Service<TextRasterizer>();
    for (const Line& line : layout.lines) {
        const float lineHeight = line.height * lineSpacing_;
        if (verticalOverflow_ == VerticalWrapMode::Truncate && top - line.height < r.y - 0.5f) break;
        const float left = r.x + (r.width - line.width) * alignX;
        for (const Piece& piece : line.pieces) {
            TextStyle style;
            style.pixelSize = piece.run.size;
            style.bold = piece.run.bold;
            style.fonts = fonts_;
            Color tint = piece.run.color.r < 0.0f ? color : piece.run.color.WithAlpha(piece.run.color.a * color.a);
            const bool outlined = outlineWidth_ > 0 && outlineColor_.a > 0.0f;
            if (outlined) {
                // The rim keeps its own colour, so the glyphs are drawn in theirs rather than tinted.
                style.color = tint.WithAlpha(1.0f);
                style.outlineColor = outlineColor_;
                style.outlineWidth = outlineWidth_;
                tint = Color::White().WithAlpha(tint.a);
            }
            const auto texture = rasterizer.Render(piece.run.text, style);
            if (!texture || texture->Width() <= 1) continue;
            const float w = static_cast<float>(texture->Width());
            const float h = static_cast<float>(texture->Height());
            const float rim = outlined ? static_cast<float>(std::min(outlineWidth_, TextStyle::kMaxOutline)) : 0.0f;
            const float x = left + piece.x - rim;
            const float bottom = top - line.height - rim;
            const float slant = piece.run.italic ? h * kItalicSlant : 0.0f;
            const Vector2 corners[4] = {m.Point(Vector2{x, bottom}), m.Point(Vector2{x + w, bottom}),
                                        m.Point(Vector2{x + w + slant, bottom + h}),
                                        m.Point(Vector2{x + slant, bottom + h})};
            context.DrawTextureQuad(*texture, {0, 0, w, h}, corners, tint);
        }
        top -= lineHeight;
    }
}

}  // namespace engine
