#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "SpriteBlitter.h"
#include "Texture.h"
#include "engine/math/Color.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

// Where a draw list lands: an SDL renderer on a window, or SDL's software renderer on an offscreen surface
// (screenshots, render-to-texture, headless runs). It keeps its own copies of engine textures and uploads
// only what changed since the last draw, plus a few scratch targets for masks.
class RenderSurface {
public:
    // nullptr and a log line when SDL refuses.
    static std::unique_ptr<RenderSurface> CreateOffscreen(int width, int height);
    static std::unique_ptr<RenderSurface> CreateForWindow(SDL_Window* window);
    ~RenderSurface();
    RenderSurface(const RenderSurface&) = delete;
    RenderSurface& operator=(const RenderSurface&) = delete;

    SDL_Renderer* Native() const { return renderer_; }
    bool IsOffscreen() const { return surface_ != nullptr; }
    // Size of what is drawn into now (the current scratch target while a mask draws).
    int Width() const;
    int Height() const;

    void Clear(const Color& color);
    // The SDL copy of `texture`, brought up to date; nullptr when SDL cannot make one.
    SDL_Texture* Upload(const Texture& texture);
    // An upright copy of `source` (top-down pixels of `texture`, whose SDL copy is `native`) onto `dest` of
    // the current target, tinted, as SDL_RenderCopy draws it; offscreen surfaces draw it themselves.
    void CopyUpright(const Texture& texture, SDL_Texture* native, const SDL_Rect& source, const SDL_Rect& dest,
                     Color32 tint);
    // Drops copies of textures that no longer exist, and stretched pictures not drawn since the last sweep.
    void Sweep();
    std::size_t CopyCount() const { return copies_.size(); }

    // Pixels of the current target inside a top-down area, top-down rows, straight ARGB bytes as SDL gives them.
    bool ReadTopDown(int x, int y, int width, int height, std::vector<std::uint32_t>& out) const;
    // The whole current target as a bottom-up texture.
    std::shared_ptr<Texture> ReadTexture(std::string name) const;

    // Scratch render targets (for masks), reused by slot; they grow, never shrink.
    SDL_Texture* ScratchTarget(int slot, int width, int height);
    SDL_Texture* ScratchStreaming(int width, int height);

    // The still layers: a target at the surface's size that the bottom of a frame is composed into once.
    // Begin sends draws into it (false, and draws stay on the surface, when SDL cannot make it); End sends
    // them back; Copy puts it over the whole surface, replacing what was there.
    bool BeginStillLayers();
    void EndStillLayers();
    void CopyStillLayers();

private:
    RenderSurface(SDL_Renderer* renderer, SDL_Surface* surface);

    struct Copy {
        std::weak_ptr<void> life;
        SDL_Texture* native = nullptr;
        SDL_Surface* pixels = nullptr;  // offscreen only: the same pixels for drawing without SDL's renderer
        int width = 0;
        int height = 0;
        std::uint64_t version = 0;
    };
    struct Scratch {
        SDL_Texture* native = nullptr;
        SDL_Surface* pixels = nullptr;  // offscreen only: the same pixels for drawing without SDL's renderer
        int width = 0;
        int height = 0;
    };

    void Destroy(std::uint64_t id, Copy& copy);

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;
    std::unordered_map<std::uint64_t, Copy> copies_;
    std::vector<std::uint32_t> uploadBuffer_;
    std::vector<Scratch> scratchTargets_;
    Scratch streaming_;
    Scratch still_;
    SpriteBlitter blitter_;
};

}  // namespace engine
