// 400 sprites of 128 px on the software renderer at 1280x720: a plain SDL_RenderCopy loop against the
// engine's whole draw path (collect, sort, place, draw) for the same picture at the same pixels.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSurface.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Draws one set of overlapping sprites in two ways, with the shared picture and placements
// prepared before timing starts. The raw case copies a texture to pixel rectangles, while the
// engine case turns those rectangles into world positions and lets a camera map them back.
// Changing the size constants moves both cases together, but the engine case also relies on 100
// pixels per unit throughout its arithmetic.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSprites = 400;
constexpr int kSpriteSize = 128;

std::shared_ptr<engine::Texture> Picture() {
    auto texture = engine::Texture::Create(kSpriteSize, kSpriteSize, "bench");
    for (int y = 0; y < kSpriteSize; ++y) {
        for (int x = 0; x < kSpriteSize; ++x) {
            const int dx = x - 64;
            const int dy = y - 64;
            // The corner pixel (0, 0) gives 64² + 64² = 8192, above 3600, and is clear; the centre
            // gives 0 and is opaque.
            const std::uint8_t alpha = dx * dx + dy * dy < 60 * 60 ? 255 : 0;  // round, with clear corners
            texture->SetPixel32(
                x, y, engine::Color32(static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y * 2), 128, alpha));
        }
    }
    texture->Apply();
    return texture;
}

// Top-left pixel corners of every sprite, the same for both cases.
std::vector<SDL_Rect> Placements() {
    std::vector<SDL_Rect> rects;
    for (int i = 0; i < kSprites; ++i) {
        // The remainders keep every sprite wholly on screen: sprite 100 lands at 3700 % 1152 = 244
        // and 5300 % 592 = 564.
        rects.push_back(
            SDL_Rect{(i * 37) % (kWidth - kSpriteSize), (i * 53) % (kHeight - kSpriteSize), kSpriteSize, kSpriteSize});
    }
    return rects;
}

void BM_Render_SoftwareRaw_400(benchmark::State& state) {
    auto surface = engine::RenderSurface::CreateOffscreen(kWidth, kHeight);
    auto picture = Picture();
    // Uploaded once, outside the loop, so that only clearing and copying are timed.
    SDL_Texture* texture = surface->Upload(*picture);
    const auto rects = Placements();
    SDL_Renderer* renderer = surface->Native();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const SDL_Rect& r : rects) SDL_RenderCopy(renderer, texture, nullptr, &r);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}

void BM_Render_SoftwareEngine_400(benchmark::State& state) {
    engine::World world;
    world.Service<engine::Screen>().SetResolution(kWidth, kHeight);
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    // The camera sits at the middle of the view, (6.4, 3.6), and its half-height of 3.6 units
    // covers 720 pixels with 7.2 units.
    cameraObject->GetTransform()->SetPosition({kWidth / 200.0f, kHeight / 200.0f, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(kHeight / 200.0f);  // 100 pixels per unit, origin at the bottom-left
    camera->SetBackgroundColor(engine::Color::Black());
    const auto sprite = engine::Sprite::Create(Picture(), {0, 0});
    for (const SDL_Rect& r : Placements()) {
        auto* object = engine::GameObject::Create("sprite");
        // SDL counts y down from the top and the world counts it up, so the sprite's bottom edge
        // is converted: a top at 564 gives 720 - 564 - 128 = 28 pixels, or 0.28 units.
        object->GetTransform()->SetPosition({r.x / 100.0f, (kHeight - r.y - kSpriteSize) / 100.0f, 0});
        object->AddComponent<engine::SpriteRenderer>()->SetSprite(sprite);
    }
    auto surface = engine::RenderSurface::CreateOffscreen(kWidth, kHeight);
    engine::Renderer& renderer = world.Service<engine::Renderer>();
    for (auto _ : state) {
        // The world is not stepped here, so the timing holds drawing alone and no frame update.
        renderer.RenderTo(*surface);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}

BENCHMARK(BM_Render_SoftwareRaw_400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Render_SoftwareEngine_400)->Unit(benchmark::kMillisecond);

}  // namespace
