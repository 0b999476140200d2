/*
 * Runs one coroutine that walks the hand along a path's guide, a position per frame, and starts
 * again after a pause. Play cancels any earlier run first, so two loops never move the hand
 * together; a null path or an empty guide hides it instead. Stop ends the run and switches the
 * graphics off.
 */
#include "letters_speech/tracing/TracingHandDemo.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/ui/Graphic.h"
#include "letters_speech/tracing/Path.h"

namespace {

// The point `t` (0 to 1) of the way along a polyline.
engine::Vector2 Along(const std::vector<engine::Vector2>& points, float t) {
    if (points.size() == 1) return points.front();
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) total += (points[i] - points[i - 1]).Magnitude();
    float left = t * total;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float piece = (points[i] - points[i - 1]).Magnitude();
        // Repeated points give a piece of length 0, which the second test skips to avoid dividing
        // by zero.
        if (left <= piece && piece > 0) return points[i - 1] + (points[i] - points[i - 1]) * (left / piece);
        left -= piece;
    }
    return points.back();
}

}  // namespace

void TracingHandDemo::Play(Path* path) {
    StopAllCoroutines();
    if (!path || path->guide.empty()) {
        Stop();
        return;
    }
    playing_ = true;
    StartCoroutine(Demonstrate(engine::Ref<Path>(path)));
}

void TracingHandDemo::Stop() {
    StopAllCoroutines();
    playing_ = false;
    Show(false);
}

void TracingHandDemo::Show(bool visible) {
    for (auto* graphic : GetGameObject()->GetComponentsInChildren<engine::Graphic>(true)) graphic->SetEnabled(visible);
}

engine::Routine TracingHandDemo::Demonstrate(engine::Ref<Path> path) {
    // The path may be destroyed during any wait, so the reference is tested again after each one.
    while (path) {
        // The pass works on its own copy, which stays valid across the waits.
        const std::vector<engine::Vector2> guide = path->guide;
        Show(true);
        double elapsed = 0;
        while (path && elapsed < kStrokeSeconds) {
            const float t = static_cast<float>(elapsed / kStrokeSeconds);
            const engine::Vector2 local = Along(guide, t);
            GetTransform()->SetPosition(path->GetTransform()->TransformPoint({local.x, local.y, 0}));
            co_await engine::Wait::NextFrame();
            elapsed += engine::Time::DeltaTime();
        }
        co_await engine::Wait::Seconds(kPauseSeconds);
    }
    Stop();
}
