/*
 * Masks one drawing by the alpha of another without needing renderer support for it. Draw finds
 * the whole-pixel box the shape covers, draws content and shape into two scratch targets of the
 * RenderSurface, reads both back, combines them per pixel and copies the result to the target that
 * was current before. When the context carries a fingerprint, the same callbacks run only to be
 * recorded and no SDL target is touched.
 */
#include "MaskCompositor.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Reused between masks and frames; the renderer runs on the main thread only.
std::vector<std::uint32_t>& Buffer(int which) {
    static std::vector<std::uint32_t> buffers[3];
    return buffers[which];
}

}  // namespace

void MaskCompositor::Draw(DrawContext& context, const Rect& area, const DrawFn& shape, const DrawFn& content) {
    if (!context.BeginCall()) return;
    const DrawContext::View outer = context.GetView();
    const int limitW = outer.targetWidth > 0 ? outer.targetWidth : outer.viewWidth;
    const int limitH = outer.targetHeight > 0 ? outer.targetHeight : outer.viewHeight;

    // The shape's area in current-target pixels, whole pixels, inside the target.
    const Vector2 a = context.ToTargetPixels(area.Min());
    const Vector2 b = context.ToTargetPixels(area.Max());
    // The corners are sorted first because the mapping to pixels can swap which is smaller. Edges
    // at 10.3 and 50.2 give x0 = 10, x1 = 51 and w = 41.
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y))));
    const int x1 = std::min(limitW, static_cast<int>(std::ceil(std::max(a.x, b.x))));
    const int y1 = std::min(limitH, static_cast<int>(std::ceil(std::max(a.y, b.y))));
    const int w = x1 - x0;
    const int h = y1 - y0;
    if (w <= 0 || h <= 0) return;

    DrawContext::View inner = outer;
    // The offset adds up over nested masks: an outer origin of 100 and x0 = 10 give 110.
    inner.targetOrigin = {outer.targetOrigin.x + static_cast<float>(x0), outer.targetOrigin.y + static_cast<float>(y0)};
    inner.targetWidth = w;
    inner.targetHeight = h;
    inner.maskDepth = outer.maskDepth + 1;

    if (DrawFingerprint* print = context.Fingerprint()) {
        print->Add(DrawFingerprint::Call::MaskBegin);
        print->Add(std::array<int, 4>{x0, y0, w, h});
        context.SetView(inner);
        content(context);
        print->Add(DrawFingerprint::Call::MaskShape);
        shape(context);
        context.SetView(outer);
        print->Add(DrawFingerprint::Call::MaskEnd);
        return;
    }

    RenderSurface& surface = context.Surface();
    SDL_Renderer* native = surface.Native();
    SDL_Texture* previous = SDL_GetRenderTarget(native);
    // Depth 0 uses slots 0 and 1, depth 1 uses 2 and 3, so a nested mask does not draw over the
    // targets of the one around it.
    SDL_Texture* contentTarget = surface.ScratchTarget(outer.maskDepth * 2, w, h);
    SDL_Texture* shapeTarget = surface.ScratchTarget(outer.maskDepth * 2 + 1, w, h);
    SDL_Texture* result = surface.ScratchStreaming(w, h);
    if (!contentTarget || !shapeTarget || !result) return;

    auto& colour = Buffer(0);
    auto& alpha = Buffer(1);
    SDL_SetRenderTarget(native, contentTarget);
    surface.Clear(Color::Clear());
    context.SetView(inner);
    content(context);
    const bool readContent = surface.ReadTopDown(0, 0, w, h, colour);
    SDL_SetRenderTarget(native, shapeTarget);
    surface.Clear(Color::Clear());
    shape(context);
    const bool readShape = surface.ReadTopDown(0, 0, w, h, alpha);
    // Target and view are put back before the readbacks are checked, so a failure does not leave
    // later draws in a scratch target.
    SDL_SetRenderTarget(native, previous);
    context.SetView(outer);
    if (!readContent || !readShape) return;

    // Drawing onto clear black leaves premultiplied colour: undo that, and take the shape's alpha.
    auto& out = Buffer(2);
    out.resize(colour.size());
    for (std::size_t i = 0; i < colour.size(); ++i) {
        const std::uint32_t c = colour[i];
        const std::uint32_t ca = c >> 24;
        const std::uint32_t ma = alpha[i] >> 24;
        // Product of two 0 to 255 alphas, rounded: 128 and 128 give (16384 + 127) / 255 = 64.
        const std::uint32_t outA = (ca * ma + 127) / 255;
        if (outA == 0 || ca == 0) {
            out[i] = 0;
            continue;
        }
        auto channel = [&](int shift) {
            const std::uint32_t v = (c >> shift) & 0xFF;
            // A stored 64 under alpha 128 becomes (16320 + 64) / 128 = 128. The cap covers a value
            // slightly above its alpha.
            return std::min<std::uint32_t>(255, (v * 255 + ca / 2) / ca);
        };
        out[i] = (outA << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
    }
    // The streaming texture may be larger than this mask, so only its w by h corner is filled and
    // copied.
    const SDL_Rect source{0, 0, w, h};
    SDL_UpdateTexture(result, &source, out.data(), w * 4);
    SDL_SetTextureColorMod(result, 255, 255, 255);
    SDL_SetTextureAlphaMod(result, 255);
    const SDL_Rect target{x0, y0, w, h};
    SDL_RenderCopy(native, result, &source, &target);
}

}  // namespace engine
