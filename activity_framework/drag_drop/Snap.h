#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace com::Merrowin::Utils {

// The drop test shared by every drag handler: both coordinate differences strictly below a distance
// (z is ignored, and a NaN coordinate never snaps); and the nearest-target search they share.
class Snap {
public:
    static constexpr float kDefaultDistance = 30.0f;

    static bool CanSnap(const engine::Vector3& current, const engine::Vector3& target, float minDistanceToSnap);
    static bool CanSnap(const engine::Vector3& current, const engine::Vector3& target);
    // current takes target's local position.
    static void SnapTo(engine::Transform* current, const engine::Transform* target);
    // The live target nearest to `point` in world space among those `accept` takes (all, without it); a
    // strictly nearer one replaces, so the first of equals wins; nullptr when none. No distance limit.
    static engine::GameObject* Nearest(const std::vector<engine::Ref<engine::GameObject>>& targets,
                                       const engine::Vector3& point,
                                       const std::function<bool(const engine::GameObject&)>& accept = {});
};

}  // namespace com::Merrowin::Utils
