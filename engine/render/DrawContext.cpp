/*
 * Turns draw calls given in bottom-up space into SDL rendering on a surface, or into notes on a
 * fingerprint. Each call first takes its number from BeginCall, then maps its points through
 * ToTargetPixels. The two kinds of context must agree on call numbers and on the mapping, since
 * call windows and fingerprints are only comparable then. Quads pick the simplest SDL path that
 * fits: an upright copy, a rotated or flipped copy, or two triangles.
 */
#include "DrawContext.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Used in three units: pixels for a quad's side, squared pixels for the parallelogram test, and
// the cosine between the sides for the right-angle test.
constexpr float kAxisTolerance = 1e-3f;
using DrawCall = DrawFingerprint::Call;

void ApplyTint(SDL_Texture* texture, const Color& tint) {
    const Color32 c = Color32::From(tint);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
}

void NoteRect(DrawFingerprint& print, DrawCall call, const SDL_FRect& rect, Color32 color, bool offTarget) {
    // Rectangles outside the target add nothing, so movement out of sight does not change the
    // fingerprint.
    if (offTarget) return;
    print.Add(call);
    print.Add(color);
    print.AddPixels(rect.x);
    print.AddPixels(rect.y);
    print.AddPixels(rect.w);
    print.AddPixels(rect.h);
}

}  // namespace

Vector2 DrawContext::ToViewPixels(Vector2 p) const {
    return {(p.x - view_.center.x) * view_.pixelsPerUnit.x + view_.viewWidth * 0.5f,
            (p.y - view_.center.y) * view_.pixelsPerUnit.y + view_.viewHeight * 0.5f};
}

Vector2 DrawContext::ToTargetPixels(Vector2 p) const {
    const Vector2 v = ToViewPixels(p);
    // Flips y, then shifts into the current target. In a view 100 high with the target's origin at
    // y 20, view y 30 becomes 100 - 30 - 20 = 50.
    return {v.x - view_.targetOrigin.x, static_cast<float>(view_.viewHeight) - v.y - view_.targetOrigin.y};
}

int DrawContext::TargetWidth() const {
    if (view_.targetWidth > 0) return view_.targetWidth;
    // The constructors set either the surface or the fingerprint, so one of them can give the
    // size.
    return surface_ ? surface_->Width() : fingerprint_->Width();
}

int DrawContext::TargetHeight() const {
    if (view_.targetHeight > 0) return view_.targetHeight;
    return surface_ ? surface_->Height() : fingerprint_->Height();
}

bool DrawContext::OffTarget(float x0, float y0, float x1, float y1) const {
    // Touching an edge counts as a miss: a rectangle that ends at 0 or starts at the target's
    // width covers no pixel.
    return x1 <= 0.0f || y1 <= 0.0f || x0 >= static_cast<float>(TargetWidth()) ||
           y0 >= static_cast<float>(TargetHeight());
}

bool DrawContext::BeginCall() {
    // Calls inside a mask are drawn without being counted, as the mask as a whole is one call.
    if (view_.maskDepth > 0) return true;
    const std::size_t index = calls_++;
    // Taken before the call adds anything, so entry i sums up the calls before call i.
    if (callPrints_ && fingerprint_) callPrints_->push_back(fingerprint_->Value());
    return index >= callsBegin_ && index < callsEnd_;
}

void DrawContext::Clear(const Color& color) {
    if (!BeginCall()) return;
    if (fingerprint_) {
        fingerprint_->Add(DrawCall::Clear);
        fingerprint_->Add(Color32::From(color));
        return;
    }
    surface_->Clear(color);
}

void DrawContext::DrawTextureQuad(const Texture& texture, const Rect& source, const Vector2 (&corners)[4],
                                  const Color& tint) {
    // This stays ahead of the early returns so that an invisible quad still takes a number, the
    // same one on a surface as on a fingerprint.
    if (!BeginCall()) return;
    if (tint.a <= 0.0f || source.width <= 0 || source.height <= 0) return;
    if (texture.Width() <= 0 || texture.Height() <= 0) return;
    SDL_Texture* native = nullptr;
    // On a fingerprint the native texture stays null; that path returns before it is needed.
    if (surface_) {
        native = surface_->Upload(texture);
        if (!native) return;
        ApplyTint(native, tint);
    }

    const Vector2 p0 = ToTargetPixels(corners[0]);
    const Vector2 p1 = ToTargetPixels(corners[1]);
    const Vector2 p2 = ToTargetPixels(corners[2]);
    const Vector2 p3 = ToTargetPixels(corners[3]);
    // SDL counts texture rows from the top. In a texture 100 high, a region at y 10 with height 30
    // ends at 40, so its source starts at row 60.
    const SDL_Rect src{static_cast<int>(std::lround(source.x)),
                       static_cast<int>(std::lround(texture.Height() - source.YMax())),
                       static_cast<int>(std::lround(source.width)), static_cast<int>(std::lround(source.height))};

    // Along the texture's x (u) and its up direction (v), in target pixels.
    const Vector2 u = p1 - p0;
    const Vector2 v = p3 - p0;
    const float width = u.Magnitude();
    const float height = v.Magnitude();
    if (width < kAxisTolerance || height < kAxisTolerance) return;
    if (fingerprint_) {
        // The quad may be rotated, so its bounding box is what gets tested against the target.
        const float x0 = std::min({p0.x, p1.x, p2.x, p3.x});
        const float x1 = std::max({p0.x, p1.x, p2.x, p3.x});
        const float y0 = std::min({p0.y, p1.y, p2.y, p3.y});
        const float y1 = std::max({p0.y, p1.y, p2.y, p3.y});
        if (OffTarget(x0, y0, x1, y1)) return;
        fingerprint_->Add(DrawCall::TextureQuad);
        fingerprint_->Add(texture.Id());
        fingerprint_->Add(texture.Version());
        fingerprint_->Add(src);
        fingerprint_->Add(Color32::From(tint));
        for (const Vector2& p : {p0, p1, p2, p3}) {
            fingerprint_->AddPixels(p.x);
            fingerprint_->AddPixels(p.y);
        }
        return;
    }
    // In a parallelogram the right side equals the left side, v; only then do two sides describe
    // the whole quad.
    const bool parallelogram = (p2 - p1 - v).SqrMagnitude() < kAxisTolerance;
    const bool rectangular = parallelogram && std::fabs(Vector2::Dot(u, v)) < kAxisTolerance * width * height;

    if (rectangular) {
        // y runs down on the target, so an upright quad has u x v < 0; a positive cross product is a mirror.
        const bool mirrored = u.x * v.y - u.y * v.x > 0.0f;
        // With y down, atan2 gives the clockwise degrees SDL expects. A sprite flipped in x has u
        // pointing left, so it comes out as 180 degrees plus the vertical flip below, which
        // together mirror it horizontally.
        const float angle = std::atan2(u.y, u.x) * 180.0f / std::numbers::pi_v<float>;
        const Vector2 center = (p0 + p2) * 0.5f;
        // The unrotated rectangle around the centre, because SDL turns it about its middle when no
        // pivot is passed.
        const SDL_FRect dst{center.x - width * 0.5f, center.y - height * 0.5f, width, height};
        if (!mirrored && std::fabs(angle) < 1e-3f) {
            // Whole-pixel edges: neighbouring sprites tile without seams, and an unscaled sprite stays an
            // unscaled blit (a fraction of a pixel would send the software renderer down its scaling path).
            const int x0 = static_cast<int>(std::lround(dst.x));
            const int y0 = static_cast<int>(std::lround(dst.y));
            // The size comes from the rounded edges, not from rounding the width. From 10.4 with
            // width 5.2 the edges are 10 and 16, so it meets a neighbour starting at 15.6; a width
            // rounded to 5 would leave a gap.
            const SDL_Rect snapped{x0, y0, static_cast<int>(std::lround(dst.x + dst.w)) - x0,
                                   static_cast<int>(std::lround(dst.y + dst.h)) - y0};
            surface_->CopyUpright(texture, native, src, snapped, Color32::From(tint));
        } else {
            SDL_RenderCopyExF(surface_->Native(), native, &src, &dst, angle, nullptr,
                              mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        }
        return;
    }

    // Skewed placements (rotated, non-uniformly scaled parents) go through triangles.
    const float tw = static_cast<float>(texture.Width());
    const float th = static_cast<float>(texture.Height());
    const float u0 = source.x / tw;
    const float u1 = source.XMax() / tw;
    const float v0 = 1.0f - source.y / th;  // bottom edge of the region, SDL's v runs down
    const float v1 = 1.0f - source.YMax() / th;
    const Color32 c = Color32::From(tint);
    // The tint travels in the vertex colours on this path, so the modulation set by ApplyTint goes
    // back to neutral.
    SDL_SetTextureColorMod(native, 255, 255, 255);
    SDL_SetTextureAlphaMod(native, 255);
    const SDL_Color vc{c.r, c.g, c.b, c.a};
    const SDL_Vertex vertices[4] = {
        {{p0.x, p0.y}, vc, {u0, v0}},
        {{p1.x, p1.y}, vc, {u1, v0}},
        {{p2.x, p2.y}, vc, {u1, v1}},
        {{p3.x, p3.y}, vc, {u0, v1}},
    };
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(surface_->Native(), native, vertices, 4, indices, 6);
}

void DrawContext::DrawSprite(const Sprite& sprite, const Affine2D& placement, const Color& tint, bool flipX,
                             bool flipY) {
    const auto& texture = sprite.GetTexture();
    if (!texture) return;
    const Vector2 size = sprite.WorldSize();
    const Vector2 pivot = sprite.Pivot();
    // The pivot is a fraction of the size and lands on the placement's origin: pivot x 0.25 with
    // width 4 spans -1 to 3.
    float left = -pivot.x * size.x;
    float right = left + size.x;
    float bottom = -pivot.y * size.y;
    float top = bottom + size.y;
    // A flip mirrors the picture about the pivot.
    if (flipX) {
        // Left and right are negated but not swapped, so -1 to 3 becomes 1 to -3. The reversed
        // corners are what DrawTextureQuad recognises as a mirror.
        left = -left;
        right = -right;
    }
    if (flipY) {
        bottom = -bottom;
        top = -top;
    }
    const Vector2 corners[4] = {placement.Point(Vector2{left, bottom}), placement.Point(Vector2{right, bottom}),
                                placement.Point(Vector2{right, top}), placement.Point(Vector2{left, top})};
    DrawTextureQuad(*texture, sprite.TextureRect(), corners, tint);
}

void DrawContext::FillRect(const Rect& area, const Color& color) {
    if (!BeginCall()) return;
    const Vector2 a = ToTargetPixels(area.Min());
    const Vector2 b = ToTargetPixels(area.Max());
    // The y flip puts the area's minimum at the larger target y, so the edges are sorted again
    // here.
    const SDL_FRect rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    const Color32 c = Color32::From(color);
    if (fingerprint_) {
        NoteRect(*fingerprint_, DrawCall::FillRect, rect, c,
                 OffTarget(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h));
        return;
    }
    SDL_SetRenderDrawColor(surface_->Native(), c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(surface_->Native(), &rect);
}

void DrawContext::OutlineRect(const Rect& area, const Color& color) {
    if (!BeginCall()) return;
    const Vector2 a = ToTargetPixels(area.Min());
    const Vector2 b = ToTargetPixels(area.Max());
    const SDL_FRect rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    const Color32 c = Color32::From(color);
    if (fingerprint_) {
        // An outline reaches a pixel past its rectangle's far edges.
        NoteRect(*fingerprint_, DrawCall::OutlineRect, rect, c,
                 OffTarget(rect.x, rect.y, rect.x + rect.w + 1.0f, rect.y + rect.h + 1.0f));
        return;
    }
    SDL_SetRenderDrawColor(surface_->Native(), c.r, c.g, c.b, c.a);
    SDL_RenderDrawRectF(surface_->Native(), &rect);
}

}  // namespace engine
