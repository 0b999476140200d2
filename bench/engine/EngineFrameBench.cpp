// One frame of a busy world: 10,000 objects with an updating component, 1,000 routines waiting and
// 1,000 delayed calls pending. Goal: under 1 ms a frame on one core.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Wait.h"
#include "engine/core/World.h"

namespace {

class Spinner : public engine::Component {
public:
    double angle = 0;

protected:
    void Update() override { angle += 90.0 * 0.016; }
};

engine::Routine WaitForever() {
    for (;;) co_await engine::Wait::Seconds(1e9);
}

void BM_EngineFrame(benchmark::State& state) {
    engine::World world;
    std::vector<Spinner*> spinners;
    for (int i = 0; i < 10'000; ++i) {
        spinners.push_back(engine::GameObject::Create("spinner")->AddComponent<Spinner>());
    }
    for (int i = 0; i < 1'000; ++i) {
        spinners[static_cast<std::size_t>(i)]->StartCoroutine(WaitForever());
        spinners[static_cast<std::size_t>(i)]->Invoke("Later", 1e9, [] {});
    }
    world.Step();  // everything started
    for (auto _ : state) {
        world.Step();
    }
    benchmark::DoNotOptimize(spinners.front()->angle);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
