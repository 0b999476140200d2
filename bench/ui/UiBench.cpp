// The UI's per-frame work on a menu-sized screen: a grid of 200 buttons with images laid out, the UI
// raycaster over them, a radial progress ring refilled every frame, and the whole canvas drawn on the
// software renderer.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/events/PointerEventData.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiSystem.h"

namespace {

constexpr int kButtons = 200;

// The scene shared by the benchmarks below. Each one builds its own Menu before its timed loop, so
// set-up is not measured. The world member is constructed before the constructor's body runs, as
// the objects made there need it; grid and ring are plain pointers to things in that scene, for
// use while the Menu lives.
struct Menu {
    Menu() {
        // Headless: SDL's dummy video driver and no window.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        world.Service<engine::Screen>().SetResolution(1280, 720);
        engine::GameObject* canvasObject = engine::RectTransform::CreateObject("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        grid = engine::RectTransform::Of(engine::RectTransform::CreateObject("grid", canvasObject->GetTransform()));
        grid->StretchToParent();
        auto* layout = grid->GetGameObject()->AddComponent<engine::GridLayoutGroup>();
        layout->SetCellSize({60, 30});
        layout->SetSpacing({4, 4});
        for (int i = 0; i < kButtons; ++i) {
            engine::GameObject* button = engine::RectTransform::CreateObject("button", grid->GetTransform());
            button->AddComponent<engine::Image>();
            button->AddComponent<engine::Button>();
        }
        engine::GameObject* ringObject = engine::RectTransform::CreateObject("ring", canvasObject->GetTransform());
        engine::RectTransform::Of(ringObject)->SetSizeDelta({128, 128});
        ring = ringObject->AddComponent<engine::Image>();
        ring->SetType(engine::Image::Type::Filled);
        // One frame runs here, so work done just once at the start of a scene falls outside the
        // timed loops.
        world.Step();
    }

    engine::World world;
    engine::RectTransform* grid = nullptr;
    engine::Image* ring = nullptr;
};

void BM_GridLayoutRebuild(benchmark::State& state) {
    Menu menu;
    // Calls the rebuild directly, without a world step, so nothing else of the frame is in the
    // figure.
    for (auto _ : state) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(menu.grid);
}
BENCHMARK(BM_GridLayoutRebuild);

void BM_RaycastOverButtons(benchmark::State& state) {
    Menu menu;
    const engine::UiRaycaster& raycaster = menu.world.Service<engine::UiSystem>().Raycaster();
    engine::PointerEventData data;
    data.position = {300, 600};
    std::vector<engine::RaycastResult> results;
    for (auto _ : state) {
        // Clearing keeps the vector's capacity, so its own growth stops costing time after the
        // first iterations. Without it the results of earlier iterations would pile up.
        results.clear();
        raycaster.Raycast(data, results);
        benchmark::DoNotOptimize(results.data());
    }
}
BENCHMARK(BM_RaycastOverButtons);

// Each iteration changes the fill and then draws the whole screen. BM_DrawMenu makes the same
// capture with the ring left alone, so the difference between the two is roughly the price of the
// refill.
void BM_RadialFillRefill(benchmark::State& state) {
    Menu menu;
    float amount = 0.0f;
    for (auto _ : state) {
        // Gives a new amount in each iteration, so the ring cannot keep its last shape: 0.01, 0.02
        // and so on, then from 1 back to 0.01 and not to 0, which would leave an empty ring to
        // draw.
        amount = amount >= 1.0f ? 0.01f : amount + 0.01f;
        menu.ring->SetFillAmount(amount);
        benchmark::DoNotOptimize(menu.world.Service<engine::Renderer>().CaptureScreen());
    }
}
BENCHMARK(BM_RadialFillRefill)->Unit(benchmark::kMillisecond);

void BM_DrawMenu(benchmark::State& state) {
    Menu menu;
    for (auto _ : state) benchmark::DoNotOptimize(menu.world.Service<engine::Renderer>().CaptureScreen());
}
BENCHMARK(BM_DrawMenu)->Unit(benchmark::kMillisecond);

}  // namespace
