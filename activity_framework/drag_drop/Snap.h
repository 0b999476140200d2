#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace com::Merrowin::Utils {

// The drop test shared by every drag handler: both coordinate differences strictly below a distance
// (z is ignored, and a NaN coordinate never snaps).
class Snap {
public:
    static constexpr float kDefaultDistance = 30.0f;

    static bool CanSnap(const engine::Vector3& current, const engine::Vector3& target, float minDistanceToSnap);
    static bool CanSnap(const engine::Vector3& current, const engine::Vector3& target);
    // current takes target's local position.
    static void SnapTo(engine::Transform* current, const engine::Transform* target);
};

}  // namespace com::Merrowin::Utils
