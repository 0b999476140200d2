#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "DrawFingerprint.h"
#include "RenderSurface.h"
#include "Sprite.h"
#include "engine/math/Affine2D.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// What a draw item draws with: the surface, and the mapping from its space (world units under a camera,
// screen pixels for overlays) to the target's pixels. Target pixels run top-down as SDL wants; everything
// given to the context is bottom-up, Y up.
//
// A context made on a fingerprint draws nothing: each call notes what it would draw instead (see
// DrawFingerprint). Drawables that reach past the context to the surface check Fingerprint() first.
class DrawContext {
public:
    struct View {
        Vector2 center;  // the space's point at the middle of the view
        Vector2 pixelsPerUnit{1.0f, 1.0f};
        int viewWidth = 0;  // pixels of the whole view (screen or texture)
        int viewHeight = 0;
        Vector2 targetOrigin;  // top-left of the current target inside the view (scratch targets for masks)
        int targetWidth = 0;   // the part of the target in use; 0: the whole view
        int targetHeight = 0;
        int maskDepth = 0;  // masks inside masks draw through their own scratch targets
    };

    DrawContext(RenderSurface& surface, const View& view) : surface_(&surface), view_(view) {}
    DrawContext(DrawFingerprint& fingerprint, const View& view) : fingerprint_(&fingerprint), view_(view) {}

    // Only for a context on a surface.
    RenderSurface& Surface() { return *surface_; }
    DrawFingerprint* Fingerprint() { return fingerprint_; }
    // Pixels of what is drawn into now (a mask's scratch target while it draws).
    int TargetWidth() const;
    int TargetHeight() const;
    void Clear(const Color& color);

    // Each draw call asks first: false means pass it over. Calls are counted at the top level only (a mask
    // with everything it clips is one call), so a frame drawn over still layers passes over the calls they
    // hold, and composing them stops after those; a fingerprint context notes the fingerprint before each.
    bool BeginCall();
    void SetCallWindow(std::size_t begin, std::size_t end) {
        callsBegin_ = begin;
        callsEnd_ = end;
    }
    void NoteCallPrints(std::vector<std::uint64_t>* prints) { callPrints_ = prints; }
    const View& GetView() const { return view_; }
    void SetView(const View& view) { view_ = view; }

    // Space point to target pixel (top-left origin, y down).
    Vector2 ToTargetPixels(Vector2 point) const;
    // Space point to view pixel, bottom-left origin.
    Vector2 ToViewPixels(Vector2 point) const;

    // A texture region (bottom-up texture pixels) onto a quad given by its corners in this space, counter-clockwise
    // from the bottom-left: bottom-left, bottom-right, top-right, top-left.
    void DrawTextureQuad(const Texture& texture, const Rect& source, const Vector2 (&corners)[4], const Color& tint);
    void DrawSprite(const Sprite& sprite, const Affine2D& placement, const Color& tint, bool flipX = false,
                    bool flipY = false);
    // A filled axis-aligned rectangle in this space.
    void FillRect(const Rect& area, const Color& color);
    void OutlineRect(const Rect& area, const Color& color);

private:
    // Whether target pixels [x0, x1) x [y0, y1) miss the current target (SDL would clip them all away).
    bool OffTarget(float x0, float y0, float x1, float y1) const;

    RenderSurface* surface_ = nullptr;
    DrawFingerprint* fingerprint_ = nullptr;
    View view_;
    std::size_t calls_ = 0;
    std::size_t callsBegin_ = 0;
    std::size_t callsEnd_ = static_cast<std::size_t>(-1);
    std::vector<std::uint64_t>* callPrints_ = nullptr;
};

}  // namespace engine
