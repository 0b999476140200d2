#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

// The pulse the menu hints and the heartbeat share: the object's scale swings to one scale and back
// without end (its completion step, should the loop ever complete, scales on to a second one). Stopping
// kills the loop by its tween id and sets a rest scale. Every start takes a fresh id.
class HintPulse {
public:
    // What a scene that sets none of the pulse values gets: a gentle 10 % swing of half a second.
    static constexpr engine::Vector3 kDefaultSwing{1.1f, 1.1f, 1.0f};
    static constexpr engine::Vector3 kDefaultRest{1.0f, 1.0f, 1.0f};
    static constexpr float kDefaultSeconds = 0.5f;

    HintPulse() = default;
    // A copy of a pulsing object does not pulse, so its copy of the helper starts idle.
    HintPulse(const HintPulse&) {}
    HintPulse& operator=(const HintPulse&) = delete;

    // Starts the pulse on `target` and returns its tween id; 0 (nothing starts) without a target. A pulse
    // of this helper that still runs is replaced: its loop dies and its object gets back the scale it had
    // before, so no loop is left running under an id nobody keeps.
    int Start(engine::Transform* target, const engine::Vector3& swingTo, const engine::Vector3& completeTo,
              float seconds);
    // Kills the loop with `id` and sets `target` to `rest`. The object the loop ran on gets `rest` too when
    // it is another one, so a hint that moved on never leaves an object at a mid-pulse size.
    void Stop(int id, engine::Transform* target, const engine::Vector3& rest);
    static bool IsRunning(int id);

private:
    engine::Ref<engine::Transform> pulsed_;
    engine::Vector3 scaleBefore_;
    int running_ = 0;
    static inline int nextId_ = 1;
};
