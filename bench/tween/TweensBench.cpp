// One update of 5,000 running tweens on 5,000 objects, each moving a float field of a component.
// Goal: under 1 ms on one core.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace {

// A bare float component, so the timings show the tween system's cost and not that of the
// component. Its getter and setter are what ToProperty is given to read and write the value.
class Glow : public engine::Component {
public:
    Glow() { SetReceivesFrameCalls(false); }  // only the tween touches it
    float level = 0.0f;
    float Level() const { return level; }
    void SetLevel(float v) { level = v; }
};

constexpr int kTweens = 5'000;

void BM_TweenUpdate(benchmark::State& state) {
    engine::World world;
    auto& tweens = engine::TweenManager::Of(world);
    std::vector<Glow*> glows;
    for (int i = 0; i < kTweens; ++i) {
        auto* glow = engine::GameObject::Create("glow")->AddComponent<Glow>();
        glows.push_back(glow);
        // The seven durations, 1 to 7, and 31 eases are mixed: tween 10 gets 1.0 + 3 = 4 and ease
        // 10. Endless yoyo loops keep the tweens from finishing, so the load stays the same
        // however many iterations run.
        tweens.ToProperty(glow, &Glow::Level, &Glow::SetLevel, 1.0f, 1.0 + i % 7)
            .SetEase(static_cast<engine::Ease>(i % 31))
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    world.Step();  // every tween has started
    for (auto _ : state) {
        // The timed part is a whole world step, not the tween update alone.
        world.Step();
        benchmark::DoNotOptimize(glows.front()->level);
    }
    state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
}
BENCHMARK(BM_TweenUpdate)->Unit(benchmark::kMicrosecond);

void BM_SequenceUpdate(benchmark::State& state) {
    engine::World world;
    auto& tweens = engine::TweenManager::Of(world);
    std::vector<Glow*> glows;
    // Half as many objects with two tweens each makes the same 5,000 tweens, but the two in a
    // sequence run one after the other.
    for (int i = 0; i < kTweens / 2; ++i) {
        auto* glow = engine::GameObject::Create("glow")->AddComponent<Glow>();
        glows.push_back(glow);
        auto seq = tweens.CreateSequence();
        seq.Append(tweens.ToProperty(glow, &Glow::Level, &Glow::SetLevel, 1.0f, 0.5));
        // Back to 0, where the first tween began, so a new loop starts without a jump.
        seq.Append(tweens.ToProperty(glow, &Glow::Level, &Glow::SetLevel, 0.0f, 0.5));
        seq.SetLoops(-1);
    }
    world.Step();
    for (auto _ : state) {
        world.Step();
        benchmark::DoNotOptimize(glows.front()->level);
    }
}
BENCHMARK(BM_SequenceUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
