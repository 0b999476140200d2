/*
 * Draws a sprite or plain colour over a rect and answers size and hit queries about it. DrawWith
 * picks the path: one stretched quad, nine sliced parts, or a texture filled pixel by pixel on the
 * CPU. DrawnArea supplies the same fitted area to the simple and filled paths and to hit testing,
 * so what is drawn and what is hit line up. The filled path caches its texture in mutable members,
 * keyed by the inputs that shape its pixels, so a const draw call can still change this object.
 */
#include "Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "RectTransform.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// A radial fill: its centre in normalised rect space and the direction a clockwise fill starts from
// (degrees, counter-clockwise from +x); it sweeps the method's 90, 180 or 360 degrees.
struct RadialFill {
    float cx;
    float cy;
    float clockwiseStart;
};

// The rows of each table follow the order of the matching origin enum in the header, because the
// fill origin is used directly as the index. Reordering one without the other moves the fill.
constexpr std::array<RadialFill, 4> kRadial90{{
    {0.0f, 0.0f, 90.0f},   // BottomLeft: from up the left edge round to the bottom edge
    {0.0f, 1.0f, 0.0f},    // TopLeft
    {1.0f, 1.0f, 270.0f},  // TopRight
    {1.0f, 0.0f, 180.0f},  // BottomRight
}};
constexpr std::array<RadialFill, 4> kRadial180{{
    {0.5f, 0.0f, 180.0f},  // Bottom: from the left, over the top, to the right
    {0.0f, 0.5f, 90.0f},   // Left
    {0.5f, 1.0f, 0.0f},    // Top
    {1.0f, 0.5f, 270.0f},  // Right
}};
constexpr std::array<RadialFill, 4> kRadial360{{
    {0.5f, 0.5f, 270.0f},  // Bottom
    {0.5f, 0.5f, 0.0f},    // Right
    {0.5f, 0.5f, 90.0f},   // Top
    {0.5f, 0.5f, 180.0f},  // Left
}};

// Caps each side of the fill texture, which bounds the per-pixel work when an image covers a large
// area; beyond it the texture is stretched.
constexpr int kMaxFillSide = 2048;

// std::fmod keeps the sign of its input, so negative results are moved up a turn: -90 becomes 270.
float Wrap360(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

// Measures how far the point lies along the sweep and compares that with the filled share. For the
// bottom-left quarter, clockwise from 90 degrees, the point (0.5, 0.5) lies at 45, so it is
// covered once the amount reaches 0.5. A counter-clockwise fill starts from the opposite end of
// the same sweep, at clockwiseStart - sweep.
bool RadialCovers(const RadialFill& fill, float sweep, bool clockwise, float amount, Vector2 uv) {
    const float dx = uv.x - fill.cx;
    const float dy = uv.y - fill.cy;
    // The centre has no direction, so it counts as covered for any amount that gets this far.
    if (dx == 0.0f && dy == 0.0f) return true;
    const float angle = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>;
    const float along =
        clockwise ? Wrap360(fill.clockwiseStart - angle) : Wrap360(angle - (fill.clockwiseStart - sweep));
    return along <= amount * sweep;
}

}  // namespace

// Leaves out the fill texture and its key. Copying the shared pointer would make both images write
// into one texture, each overwriting the other's pixels. A new setting has to be added to this
// list by hand to be copied.
Image::Image(const Image& other)
    : Graphic(other),
      ILayoutElement(other),
      sprite_(other.sprite_),
      type_(other.type_),
      preserveAspect_(other.preserveAspect_),
      border_(other.border_),
      fillMethod_(other.fillMethod_),
      fillOrigin_(other.fillOrigin_),
      fillClockwise_(other.fillClockwise_),
      fillAmount_(other.fillAmount_),
      alphaThreshold_(other.alphaThreshold_) {}

void Image::SetSprite(SpritePtr sprite) {
    sprite_ = std::move(sprite);
    // The preferred layout size comes from the sprite's native size, so a new sprite can change
    // the layout.
    MarkLayoutDirty();
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

bool Image::FillCovers(Vector2 uv) const {
    // Full and empty are settled before the comparisons below, which include their boundary: at
    // amount 0 they would still cover the starting edge.
    if (fillAmount_ >= 1.0f) return true;
    if (fillAmount_ <= 0.0f) return false;
    // Keeps the table index in range, as the setter stores any integer. The straight fills compare
    // the raw value instead, and anything other than Right or Top fills from the left or bottom.
    const int origin = std::clamp(fillOrigin_, 0, 3);
    switch (fillMethod_) {
        case FillMethod::Horizontal:
            return fillOrigin_ == static_cast<int>(OriginHorizontal::Right) ? uv.x >= 1.0f - fillAmount_
                                                                            : uv.x <= fillAmount_;
        case FillMethod::Vertical:
            return fillOrigin_ == static_cast<int>(OriginVertical::Top) ? uv.y >= 1.0f - fillAmount_
                                                                        : uv.y <= fillAmount_;
        case FillMethod::Radial90:
            return RadialCovers(kRadial90[static_cast<std::size_t>(origin)], 90.0f, fillClockwise_, fillAmount_, uv);
        case FillMethod::Radial180:
            return RadialCovers(kRadial180[static_cast<std::size_t>(origin)], 180.0f, fillClockwise_, fillAmount_, uv);
        case FillMethod::Radial360:
            return RadialCovers(kRadial360[static_cast<std::size_t>(origin)], 360.0f, fillClockwise_, fillAmount_, uv);
    }
    return true;
}

Vector2 Image::NativeSize() const {
    if (!sprite_) return {0.0f, 0.0f};
    // A sprite 64 pixels wide at 50 pixels per unit is 64 * 2 = 128 canvas units wide.
    const float scale = 100.0f / sprite_->PixelsPerUnit();
    return {sprite_->TextureRect().width * scale, sprite_->TextureRect().height * scale};
}

void Image::SetNativeSize() {
    if (RectTransform* rect = GetRectTransform(); rect && sprite_) {
        rect->SetAnchorMax(rect->AnchorMin());
        rect->SetSizeDelta(NativeSize());
    }
}

Rect Image::DrawnArea() const {
    const RectTransform* rect = GetRectTransform();
    if (!rect) return {};
    const Rect r = rect->GetRect();
    if (!preserveAspect_ || !sprite_ || type_ == Type::Sliced) return r;
    const Vector2 native = NativeSize();
    if (native.x <= 0.0f || native.y <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return r;
    const float aspect = native.x / native.y;
    Vector2 size{r.width, r.height};
    // Shrinks the side that is too long for the sprite. A square sprite in a 200 by 100 rect
    // becomes 100 by 100, and a pivot of 0.5 then puts 50 free units on each side.
    if (r.width / r.height > aspect) {
        size.x = r.height * aspect;
    } else {
        size.y = r.width / aspect;
    }
    const Vector2 pivot = rect->Pivot();
    return {r.x + (r.width - size.x) * pivot.x, r.y + (r.height - size.y) * pivot.y, size.x, size.y};
}

void Image::DrawWith(DrawContext& context, const Color& color) const {
    const RectTransform* rect = GetRectTransform();
    if (!rect) return;
    if (type_ == Type::Filled) {
        // Tested before the sprite checks because a fill also works without a sprite, using white
        // pixels.
        DrawFilled(context, color);
    } else if (type_ == Type::Sliced && sprite_ && border_ != Border{}) {
        DrawSliced(context, color);
    } else if (sprite_ && sprite_->GetTexture()) {
        DrawArea(context, *sprite_->GetTexture(), sprite_->TextureRect(), *rect, DrawnArea(), color);
    } else {
        DrawArea(context, *WhiteTexture(), {0, 0, 1, 1}, *rect, DrawnArea(), color);
    }
}

void Image::DrawSliced(DrawContext& context, const Color& color) const {
    const RectTransform& rect = *GetRectTransform();
    const Rect area = rect.GetRect();
    const Rect source = sprite_->TextureRect();
    const float unit = 100.0f / sprite_->PixelsPerUnit();
    // Borders shrink together when the rect is smaller than they are.
    float left = border_.left * unit, right = border_.right * unit, bottom = border_.bottom * unit,
          top = border_.top * unit;
    // Left and right borders of 30 in a width of 40 scale by 40 / 60 to 20 each, leaving no middle
    // instead of overlapping. Each axis has its own factor.
    const float fitX = left + right > area.width && left + right > 0.0f ? area.width / (left + right) : 1.0f;
    const float fitY = bottom + top > area.height && bottom + top > 0.0f ? area.height / (bottom + top) : 1.0f;
    left *= fitX;
    right *= fitX;
    bottom *= fitY;
    top *= fitY;
    const float xs[4] = {area.x, area.x + left, area.XMax() - right, area.XMax()};
    const float ys[4] = {area.y, area.y + bottom, area.YMax() - top, area.YMax()};
    // Texture cuts use the border in sprite pixels, without the unit scale or the shrink factor,
    // so a squeezed corner still shows its whole part of the sprite.
    const float us[4] = {source.x, source.x + border_.left, source.XMax() - border_.right, source.XMax()};
    const float vs[4] = {source.y, source.y + border_.bottom, source.YMax() - border_.top, source.YMax()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect part{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            const Rect texels{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
            DrawArea(context, *sprite_->GetTexture(), texels, rect, part, color);
        }
    }
}

Color32 Image::SampleSprite(Vector2 uv) const {
    if (!sprite_ || !sprite_->GetTexture()) return {255, 255, 255, 255};
    const Rect r = sprite_->TextureRect();
    // The clamp matters at the far edge: uv.x = 1 on a sprite spanning 10 to 42 gives 42, which is
    // pulled back to the last column, 41.
    const int x =
        std::clamp(static_cast<int>(r.x + uv.x * r.width), static_cast<int>(r.x), static_cast<int>(r.XMax()) - 1);
    const int y =
        std::clamp(static_cast<int>(r.y + uv.y * r.height), static_cast<int>(r.y), static_cast<int>(r.YMax()) - 1);
    return sprite_->GetTexture()->GetPixel32(x, y);
}

void Image::DrawFilled(DrawContext& context, const Color& color) const {
    const RectTransform& rect = *GetRectTransform();
    const Rect area = DrawnArea();
    if (fillAmount_ <= 0.0f || area.width <= 0.0f || area.height <= 0.0f) return;
    // The fill texture is made at the size the area covers on the target.
    const Affine2D m = rect.LocalToWorldMatrix();
    // Measuring transformed edges, not the local size, takes the rect's scale and rotation into
    // account.
    const Vector2 p0 = context.ToViewPixels(m.Point(area.Min()));
    const Vector2 px = context.ToViewPixels(m.Point(Vector2{area.XMax(), area.y}));
    const Vector2 py = context.ToViewPixels(m.Point(Vector2{area.x, area.YMax()}));
    const int width = std::clamp(static_cast<int>(std::lround((px - p0).Magnitude())), 1, kMaxFillSide);
    const int height = std::clamp(static_cast<int>(std::lround((py - p0).Magnitude())), 1, kMaxFillSide);
    // The colour is left out because it is passed at draw time, so tinting or fading doesn't
    // rebuild the pixels. The texture version is included so that edits to the sprite's pixels do.
    const FillKey key{sprite_.get(),  sprite_ && sprite_->GetTexture() ? sprite_->GetTexture()->Version() : 0,
                      width,          height,
                      fillMethod_,    fillOrigin_,
                      fillClockwise_, fillAmount_};
    if (!fillTexture_ || !(key == fillKey_)) {
        if (!fillTexture_) fillTexture_ = Texture::Create(width, height, "ui-fill");
        if (fillTexture_->Width() != width || fillTexture_->Height() != height) fillTexture_->Resize(width, height);
        auto pixels = fillTexture_->MutablePixels();
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Samples pixel centres: at width 4 they are 0.125, 0.375, 0.625 and 0.875, so a
                // left fill of 0.5 covers two columns.
                const Vector2 uv{(x + 0.5f) / width, (y + 0.5f) / height};
                pixels[static_cast<std::size_t>(y) * width + x] =
                    FillCovers(uv) ? SampleSprite(uv) : Color32(0, 0, 0, 0);
            }
        }
        fillTexture_->Apply();
        fillKey_ = key;
    }
    DrawArea(context, *fillTexture_, {0, 0, static_cast<float>(width), static_cast<float>(height)}, rect, area, color);
}

bool Image::IsRaycastLocationValid(Vector2 local) const {
    if (alphaThreshold_ <= 0.0f || !sprite_ || !sprite_->GetTexture()) return true;
    const Rect area = DrawnArea();
    if (area.width <= 0.0f || area.height <= 0.0f) return false;
    // Normalises against the drawn area, so points in the strips left free by preserveAspect fall
    // outside 0..1 and are rejected.
    const Vector2 uv{(local.x - area.x) / area.width, (local.y - area.y) / area.height};
    if (uv.x < 0.0f || uv.x > 1.0f || uv.y < 0.0f || uv.y > 1.0f) return false;
    return SampleSprite(uv).a / 255.0f >= alphaThreshold_;
}

}  // namespace engine
