// One frame of a learning game at its busiest, stepped and drawn offscreen at 1280x720 as a window would
// show it: balloon pop with all 50 balloons in the air and pop effects playing. A frame must stay within
// 8 ms for 60 frames a second with room to spare.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSurface.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/storage/PreferenceStore.h"
#include "learning_games/balloon_pop/Balloon.h"
#include "learning_games/balloon_pop/BalloonManager.h"
#include "learning_games/balloon_pop/BalloonPopScene.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

void BM_BalloonPopFrame(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / "bench_scene_frame";
    std::filesystem::create_directories(data);
    engine::World world;
    world.Service<engine::Application>().SetPersistentDataPath(data);
    world.Service<engine::PreferenceStore>();
    world.Service<engine::Screen>().SetResolution(kWidth, kHeight);
    engine::SceneRegistry::Register(BalloonPopScene::kName, &BalloonPopScene::Build);
    world.Service<engine::SceneManager>().LoadScene(BalloonPopScene::kName);
    world.StepFrames(2);
    auto* manager = engine::GameObject::FindObjectOfType<BalloonManager>();
    // Past the panorama into the letters, then every balloon of the pool in the air.
    while (manager && !manager->Launching()) world.StepFrames(1);
    auto fill = [manager] {
        while (manager->CreateBalloons()) {
        }
    };
    fill();
    world.StepFrames(240);
    fill();
    auto surface = engine::RenderSurface::CreateOffscreen(kWidth, kHeight);
    engine::Renderer& renderer = world.Service<engine::Renderer>();
    int frame = 0;
    for (auto _ : state) {
        // A pop every few frames keeps effects playing and the pool relaunching.
        if (++frame % 6 == 0) {
            for (const auto& balloon : manager->balloonPool) {
                if (balloon && !balloon->IsSpawnable() && balloon->isPoppable) {
                    balloon->OnBalloonClicked();
                    break;
                }
            }
            fill();
        }
        world.StepFrames(1);
        renderer.RenderTo(*surface);
        benchmark::ClobberMemory();
    }
    engine::SceneRegistry::Unregister(BalloonPopScene::kName);
}

BENCHMARK(BM_BalloonPopFrame)->Unit(benchmark::kMillisecond);

}  // namespace
