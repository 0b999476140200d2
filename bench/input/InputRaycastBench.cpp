// Raycasting a pointer through 1,000 UI-like rectangles with the event system: the per-pointer cost of
// every frame with a finger down.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/events/EventSystem.h"
#include "engine/events/Raycaster.h"
#include "engine/events/RaycasterRegistry.h"
#include "engine/math/Rect.h"

namespace {

// A canvas stand-in: screen rectangles in draw order, hit tested topmost first.
class RectRaycaster : public engine::Raycaster {
public:
    struct Element {
        engine::GameObject* object;
        engine::Rect rect;
    };
    std::vector<Element> elements;

    void Raycast(const engine::PointerEventData& data, std::vector<engine::RaycastResult>& results) const override {
        for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
            if (!it->object->ActiveInHierarchy() || !it->rect.Contains(data.position)) continue;
            engine::RaycastResult hit;
            hit.gameObject = it->object;
            hit.screenPosition = data.position;
            results.push_back(hit);
        }
    }
    Priority GetPriority() const override { return Priority::Ui; }
};

void RaycastThousandElements(benchmark::State& state) {
    engine::World world;
    RectRaycaster canvas;
    // A 40 x 25 grid of 32-pixel cells over a 1280x720 screen, each with a larger panel every 50 cells,
    // so a pointer hits a few overlapping elements.
    for (int i = 0; i < 1000; ++i) {
        auto* object = engine::GameObject::Create("element " + std::to_string(i));
        const float x = static_cast<float>(i % 40) * 32.0f;
        const float y = static_cast<float>(i / 40) * 28.8f;
        const float size = i % 50 == 0 ? 200.0f : 30.0f;
        canvas.elements.push_back({object, {x, y, size, size}});
    }
    world.Service<engine::RaycasterRegistry>().Add(&canvas);
    auto& events = world.Service<engine::EventSystem>();
    engine::PointerEventData pointer;
    std::vector<engine::RaycastResult> results;
    float x = 0;
    for (auto _ : state) {
        pointer.position = {x, 360.0f};
        events.RaycastAll(pointer, results);
        benchmark::DoNotOptimize(results.data());
        x = x >= 1270.0f ? 0.0f : x + 7.0f;
    }
    world.Service<engine::RaycasterRegistry>().Remove(&canvas);
}

BENCHMARK(RaycastThousandElements)->Unit(benchmark::kMicrosecond);

}  // namespace
