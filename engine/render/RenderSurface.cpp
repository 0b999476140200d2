/*
 * Wraps an SDL renderer and keeps an SDL copy of each engine texture drawn through it. Upload
 * looks a texture up by id, creates or refreshes its copy and returns the native texture, which
 * CopyUpright then draws, either through SDL or directly into the offscreen surface. Sweep drops
 * the copies whose texture has died. The scratch, streaming and still targets are kept between
 * calls and remade when their size no longer serves. Everything native belongs to the renderer, so
 * it is released before it.
 */
#include "RenderSurface.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Uploads, targets and readbacks share this one layout, so ToArgb and the unpacking in ReadTexture
// must both match it.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

std::uint32_t ToArgb(Color32 c) {
    // Red 255, green 128, blue 0, alpha 255 packs to 0xFFFF8000.
    return (std::uint32_t{c.a} << 24) | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | std::uint32_t{c.b};
}

void DestroyScratch(SDL_Texture*& texture) {
    if (texture) SDL_DestroyTexture(texture);
    texture = nullptr;
}

}  // namespace

// Takes ownership of both pointers. The surface is null for a window, and that is how the other
// methods tell the two kinds apart.
RenderSurface::RenderSurface(SDL_Renderer* renderer, SDL_Surface* surface) : renderer_(renderer), surface_(surface) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

std::unique_ptr<RenderSurface> RenderSurface::CreateOffscreen(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, kFormat);
    if (!surface) {
        Log::Error(std::string("render: cannot make an offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("render: cannot start the software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<RenderSurface>(new RenderSurface(renderer, surface));
}

std::unique_ptr<RenderSurface> RenderSurface::CreateForWindow(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // The second try serves machines where SDL has no accelerated driver with render targets.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error(std::string("render: cannot draw into the window: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<RenderSurface>(new RenderSurface(renderer, nullptr));
}

// The order matters: destroying the renderer also frees its textures, so they go first, and the
// surface goes last because the software renderer draws into it.
RenderSurface::~RenderSurface() {
    for (auto& [id, copy] : copies_) {
        SDL_DestroyTexture(copy.native);
        SDL_FreeSurface(copy.pixels);
    }
    for (auto& scratch : scratchTargets_) DestroyScratch(scratch.native);
    DestroyScratch(streaming_.native);
    DestroyScratch(still_.native);
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

int RenderSurface::Width() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // A bound target's size replaces the output size, so the answer changes while a mask or the
    // still layers are being drawn.
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer_)) SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
    return w;
}

int RenderSurface::Height() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer_)) SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
    return h;
}

void RenderSurface::Clear(const Color& color) {
    const Color32 c = Color32::From(color);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
    // Blending is switched back on because the draws that follow rely on the mode set in the
    // constructor.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SDL_Texture* RenderSurface::Upload(const Texture& texture) {
    if (texture.Width() <= 0 || texture.Height() <= 0) return nullptr;
    // The lookup inserts an empty entry for a new id; if SDL then cannot create the texture, the
    // entry is erased again so that no hollow copy stays behind.
    Copy& copy = copies_[texture.Id()];
    // An SDL texture cannot be resized, so a new size drops the old one and falls into the
    // creation branch below.
    if (copy.native && (copy.width != texture.Width() || copy.height != texture.Height())) Destroy(texture.Id(), copy);
    RectInt changed;
    if (!copy.native) {
        copy.native =
            SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_STATIC, texture.Width(), texture.Height());
        if (!copy.native) {
            Log::Error("render: cannot upload texture '" + texture.Name() + "': " + SDL_GetError());
            copies_.erase(texture.Id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(copy.native, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(copy.native, SDL_ScaleModeLinear);
        // Without this second copy CopyUpright goes through SDL, so failing to make it is no
        // error.
        if (surface_) {
            copy.pixels = SDL_CreateRGBSurfaceWithFormat(0, texture.Width(), texture.Height(), 32, kFormat);
            if (copy.pixels) SDL_SetSurfaceBlendMode(copy.pixels, SDL_BLENDMODE_BLEND);
        }
        // Held weakly, so the copy does not keep the texture alive and Sweep can see when it has
        // gone.
        copy.life = texture.LifeToken();
        copy.width = texture.Width();
        copy.height = texture.Height();
        // A new copy has no contents yet and needs every pixel; an existing one needs only what
        // changed since its version.
        changed = RectInt{0, 0, texture.Width(), texture.Height()};
    } else {
        changed = texture.ChangesSince(copy.version);
    }
    if (!changed.Empty()) {
        // Bottom-up rows become top-down: texture row y lands on SDL row height-1-y.
        const auto& pixels = texture.Pixels32();
        uploadBuffer_.resize(static_cast<std::size_t>(changed.width) * static_cast<std::size_t>(changed.height));
        for (int row = 0; row < changed.height; ++row) {
            // With changed.y = 2 and a height of 3, YMax is 5, so row 0 reads texture row 4 and
            // row 2 reads texture row 2. In a texture 10 high, the area below then starts at SDL
            // row 10 - 5 = 5.
            const int sourceY = changed.YMax() - 1 - row;
            const Color32* source =
                &pixels[static_cast<std::size_t>(sourceY) * static_cast<std::size_t>(texture.Width()) +
                        static_cast<std::size_t>(changed.x)];
            std::uint32_t* target =
                &uploadBuffer_[static_cast<std::size_t>(row) * static_cast<std::size_t>(changed.width)];
            for (int x = 0; x < changed.width; ++x) target[x] = ToArgb(source[x]);
        }
        const SDL_Rect area{changed.x, texture.Height() - changed.YMax(), changed.width, changed.height};
        // The upload buffer holds only the changed rectangle, tightly packed, so its pitch is that
        // rectangle's width and not the texture's.
        SDL_UpdateTexture(copy.native, &area, uploadBuffer_.data(), changed.width * 4);
        if (copy.pixels) {
            for (int row = 0; row < changed.height; ++row) {
                auto* line = static_cast<std::uint8_t*>(copy.pixels->pixels) +
                             static_cast<std::ptrdiff_t>(area.y + row) * copy.pixels->pitch +
                             static_cast<std::ptrdiff_t>(area.x) * 4;
                std::memcpy(line,
                            &uploadBuffer_[static_cast<std::size_t>(row) * static_cast<std::size_t>(changed.width)],
                            static_cast<std::size_t>(changed.width) * 4);
            }
        }
    }
    copy.version = texture.Version();
    return copy.native;
}

// Empties the entry but leaves it in the map: Upload refills it, Sweep erases it. The blitter is
// told as well, since it is handed pictures under the same id.
void RenderSurface::Destroy(std::uint64_t id, Copy& copy) {
    SDL_DestroyTexture(copy.native);
    SDL_FreeSurface(copy.pixels);
    copy.native = nullptr;
    copy.pixels = nullptr;
    blitter_.Forget(id);
}

void RenderSurface::CopyUpright(const Texture& texture, SDL_Texture* native, const SDL_Rect& source,
                                const SDL_Rect& dest, Color32 tint) {
    // Only the surface itself, unclipped and with the whole viewport, is drawn without SDL's renderer.
    if (surface_ && !SDL_GetRenderTarget(renderer_) && !SDL_RenderIsClipEnabled(renderer_)) {
        SDL_Rect viewport;
        SDL_RenderGetViewport(renderer_, &viewport);
        const auto copy = copies_.find(texture.Id());
        if (copy != copies_.end() && copy->second.pixels && viewport.x == 0 && viewport.y == 0 &&
            viewport.w == surface_->w && viewport.h == surface_->h) {
            // SDL queues its draws. Those issued earlier must reach the surface before the blitter
            // writes to it, or they would land on top of this picture.
            SDL_RenderFlush(renderer_);
            // The surface may still carry a clip rectangle from the renderer's own drawing, which
            // would cut this copy.
            SDL_SetClipRect(surface_, nullptr);
            if (blitter_.Draw(surface_, copy->second.pixels, texture.Id(), copy->second.version, source, dest, tint))
                return;
        }
    }
    // Also reached when the blitter declines. SDL_RenderCopy takes no tint, so the colour comes
    // from the colour and alpha mods that the native texture already carries.
    SDL_RenderCopy(renderer_, native, &source, &dest);
}

void RenderSurface::Sweep() {
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (!it->second.life.expired()) {
            ++it;
            continue;
        }
        Destroy(it->first, it->second);
        // Erasing returns the next entry, so the loop must not advance again here.
        it = copies_.erase(it);
    }
    blitter_.Sweep();
}

bool RenderSurface::ReadTopDown(int x, int y, int width, int height, std::vector<std::uint32_t>& out) const {
    // Negative sizes count as zero, and an empty area succeeds without asking SDL.
    out.resize(static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)));
    if (out.empty()) return true;
    const SDL_Rect area{x, y, width, height};
    if (SDL_RenderReadPixels(renderer_, &area, kFormat, out.data(), width * 4) != 0) {
        Log::Error(std::string("render: cannot read pixels back: ") + SDL_GetError());
        return false;
    }
    return true;
}

std::shared_ptr<Texture> RenderSurface::ReadTexture(std::string name) const {
    const int w = Width();
    const int h = Height();
    std::vector<std::uint32_t> raw;
    auto texture = Texture::Create(w, h, std::move(name));
    if (!ReadTopDown(0, 0, w, h, raw)) return texture;
    auto pixels = texture->MutablePixels();
    for (int y = 0; y < h; ++y) {
        // With h = 4, texture row 0 comes from raw row 3.
        const std::uint32_t* row = &raw[static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w)];
        Color32* target = &pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w)];
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            target[x] = Color32(static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                                static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24));
        }
    }
    texture->Apply();
    return texture;
}

// Each side grows by itself: a slot of 100 by 50 asked for 60 by 80 becomes 100 by 80. Callers
// must keep to the corner they asked for, and growing destroys the slot's old texture along with
// any pointer to it.
SDL_Texture* RenderSurface::ScratchTarget(int slot, int width, int height) {
    if (slot >= static_cast<int>(scratchTargets_.size())) scratchTargets_.resize(static_cast<std::size_t>(slot) + 1);
    Scratch& scratch = scratchTargets_[static_cast<std::size_t>(slot)];
    if (!scratch.native || scratch.width < width || scratch.height < height) {
        DestroyScratch(scratch.native);
        scratch.width = std::max(scratch.width, width);
        scratch.height = std::max(scratch.height, height);
        scratch.native = SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_TARGET, scratch.width, scratch.height);
        if (scratch.native) SDL_SetTextureBlendMode(scratch.native, SDL_BLENDMODE_BLEND);
    }
    return scratch.native;
}

// A single texture shared by all callers, written from the CPU; it grows as the slots above do.
SDL_Texture* RenderSurface::ScratchStreaming(int width, int height) {
    if (!streaming_.native || streaming_.width < width || streaming_.height < height) {
        DestroyScratch(streaming_.native);
        streaming_.width = std::max(streaming_.width, width);
        streaming_.height = std::max(streaming_.height, height);
        streaming_.native =
            SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_STREAMING, streaming_.width, streaming_.height);
        if (streaming_.native) SDL_SetTextureBlendMode(streaming_.native, SDL_BLENDMODE_BLEND);
    }
    return streaming_.native;
}

bool RenderSurface::BeginStillLayers() {
    // Unbinding first makes Width and Height report the surface itself and not a scratch target.
    SDL_SetRenderTarget(renderer_, nullptr);
    const int w = Width();
    const int h = Height();
    // This one must match the size exactly, in both directions, because CopyStillLayers copies the
    // whole of it one to one.
    if (!still_.native || still_.width != w || still_.height != h) {
        DestroyScratch(still_.native);
        still_.width = w;
        still_.height = h;
        still_.native = SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!still_.native) return false;
        // Composed from an opaque clear, so it is copied without blending.
        SDL_SetTextureBlendMode(still_.native, SDL_BLENDMODE_NONE);
    }
    // After true, draws stay in the still target until EndStillLayers is called.
    return SDL_SetRenderTarget(renderer_, still_.native) == 0;
}

void RenderSurface::EndStillLayers() { SDL_SetRenderTarget(renderer_, nullptr); }

void RenderSurface::CopyStillLayers() {
    // Without a still target this does nothing and the surface keeps what it shows.
    if (!still_.native) return;
    SDL_SetTextureColorMod(still_.native, 255, 255, 255);
    SDL_SetTextureAlphaMod(still_.native, 255);
    const SDL_Rect whole{0, 0, still_.width, still_.height};
    SDL_RenderCopy(renderer_, still_.native, &whole, &whole);
}

}  // namespace engine
