#pragma once

#include <cstdint>
#include <memory>

#include "Graphic.h"
#include "ILayoutElement.h"
#include "engine/render/Sprite.h"

namespace engine {

class Texture;

// A sprite (or a plain colour without one) over the rect. Simple stretches the sprite over the rect
// (fitted and placed by the pivot with preserveAspect); sliced keeps the corners of a nine-slice border
// at their size; filled shows only the part that fillAmount covers: horizontally or vertically from an
// edge, or radially through 90, 180 or 360 degrees from the origin, clockwise or not. Radial fills are
// measured in the rect's normalised space, so a diagonal of the rect is always 45 degrees of a quarter.
//
// A filled image is drawn from a texture made on the CPU for its pixel size (remade when the fill, the
// sprite or the size changes), so it draws exactly on every renderer. With an alpha hit threshold above 0,
// raycasts pass through sprite pixels whose alpha is below it.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Origins by method; the fill origin is the index in the one of the current method.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };
    // Sprite pixels kept unstretched at each edge of a sliced image.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
        bool operator==(const Border&) const = default;
    };

    Image() = default;
    Image(const Image& other);

    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite);
    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }
    const Border& SliceBorder() const { return border_; }
    void SetSliceBorder(const Border& border) { border_ = border; }

    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    float AlphaHitTestMinimumThreshold() const { return alphaThreshold_; }
    void SetAlphaHitTestMinimumThreshold(float threshold) { alphaThreshold_ = threshold; }

    // Whether the fill covers a point of the rect given in normalised 0..1 coordinates.
    bool FillCovers(Vector2 uv) const;
    // The sprite's native size in canvas units (100 sprite pixels per unit at 100 pixels per unit).
    Vector2 NativeSize() const;
    void SetNativeSize();
    // The local area the sprite occupies (the rect, or the fitted part of it with preserveAspect).
    Rect DrawnArea() const;

    void DrawWith(DrawContext& context, const Color& color) const override;
    bool IsRaycastLocationValid(Vector2 local) const override;

    float LayoutMin(int /*axis*/) const override { return 0.0f; }
    float LayoutPreferred(int axis) const override { return axis == 0 ? NativeSize().x : NativeSize().y; }
    float LayoutFlexible(int /*axis*/) const override { return -1.0f; }

private:
    struct FillKey {
        const Sprite* sprite = nullptr;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
        FillMethod method = FillMethod::Horizontal;
        int origin = 0;
        bool clockwise = true;
        float amount = 0;
        bool operator==(const FillKey&) const = default;
    };

    void DrawSliced(DrawContext& context, const Color& color) const;
    void DrawFilled(DrawContext& context, const Color& color) const;
    Color32 SampleSprite(Vector2 uv) const;

    SpritePtr sprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    Border border_;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
    float alphaThreshold_ = 0.0f;
    mutable std::shared_ptr<Texture> fillTexture_;
    mutable FillKey fillKey_;
};

}  // namespace engine
