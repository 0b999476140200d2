// One frame of 1,000 live particles (simulated and drawn into a 400 x 400 offscreen capture), and one
// frame of 1,000 animators each moving and tinting a sprite through a looping clip.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Sets both the particle count and the animator count, so the two kinds of frame are measured at
// the same size.
constexpr int kCount = 1'000;

// Create takes no world argument, so each caller constructs its World before calling this.
engine::ParticleSystem* ThousandParticles() {
    auto* object = engine::GameObject::Create("fountain");
    // The object stays inactive until its settings are complete, so the system does not start on
    // default values.
    object->SetActive(false);
    auto* system = object->AddComponent<engine::ParticleSystem>();
    // With no steady emission, the burst at time 0 is the only source of particles, and the cap
    // below is just large enough to hold it.
    system->settings.rateOverTime = 0.0f;
    system->settings.bursts = {{.time = 0.0, .count = kCount}};
    system->settings.maxParticles = kCount;
    // At 1/60 second a step, a life of 1e6 seconds lasts 60 million steps, so the count does not
    // fall during a run.
    system->settings.startLifetime = 1e6f;
    system->settings.startSpeed = {0.0f, 0.01f};
    system->settings.startSize = {0.05f, 0.2f};
    system->settings.shape.kind = engine::EmitterShapeKind::Circle;
    system->settings.shape.radius = 3.0f;
    system->settings.gravity = {0.0f, -0.001f};
    system->settings.colorOverLifetime = engine::ColorGradient::Between(engine::Color::White(), engine::Color::Red());
    // A fixed seed gives each run the same particles to work on.
    system->settings.seed = 1;
    object->SetActive(true);
    // A step of zero length lets the burst at time 0 fire without aging it, which keeps emission
    // out of the timed loop.
    system->Simulate(0.0);
    return system;
}

void BM_ParticleSimulateFrame(benchmark::State& state) {
    engine::World world;
    engine::ParticleSystem* system = ThousandParticles();
    for (auto _ : state) {
        system->Simulate(1.0 / 60.0);
        // Using the particle data keeps the compiler from dropping the simulation as unused work.
        benchmark::DoNotOptimize(system->Particles().data());
    }
    // Reports the live count after the loop, so a run that lost particles shows up in the results.
    state.counters["particles"] = system->ParticleCount();
}
BENCHMARK(BM_ParticleSimulateFrame);

void BM_ParticleSimulateAndDrawFrame(benchmark::State& state) {
    engine::World world;
    // The resolution is set before the first capture, since the cost of drawing depends on the
    // number of pixels.
    world.Service<engine::Screen>().SetResolution(400, 400);
    auto* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->GetTransform()->SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>();
    engine::ParticleSystem* system = ThousandParticles();
    auto& renderer = world.Service<engine::Renderer>();
    for (auto _ : state) {
        system->Simulate(1.0 / 60.0);
        // The capture is inside the timed loop, so the figure covers simulating, drawing and
        // producing the image together.
        benchmark::DoNotOptimize(renderer.CaptureScreen());
    }
    state.counters["particles"] = system->ParticleCount();
}
BENCHMARK(BM_ParticleSimulateAndDrawFrame)->Unit(benchmark::kMillisecond);

void BM_AnimatorsFrame(benchmark::State& state) {
    engine::World world;
    // The position track ends where it began, so the loop has no jump in height; the tint goes
    // from blue straight back to white.
    auto clip = std::make_shared<engine::AnimationClip>(
        "bob",
        std::vector{engine::AnimationTrack::Position("", {{0, {0, 0, 0}}, {0.5, {0, 1, 0}}, {1, {0, 0, 0}}}),
                    engine::AnimationTrack::Tint("", {{0, engine::Color::White()}, {1, engine::Color::Blue()}})},
        true);
    // One controller and one clip are shared by all the animators, so the frame measures playback
    // and not a thousand copies of the data.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->states = {{"Bob", clip}};
    for (int i = 0; i < kCount; ++i) {
        auto* object = engine::GameObject::Create("bobber");
        object->AddComponent<engine::SpriteRenderer>();
        object->AddComponent<engine::Animator>()->SetController(controller);
    }
    // One untimed step lets the new objects go through their first frame before measuring begins.
    world.Step();
    // Step advances the whole world, so the time includes its per-frame work as well as the
    // animators.
    for (auto _ : state) world.Step();
}
BENCHMARK(BM_AnimatorsFrame);

}  // namespace
