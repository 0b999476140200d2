#include "activity_framework/drag_drop/Snap.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace com::Merrowin::Utils {

bool Snap::CanSnap(const engine::Vector3& current, const engine::Vector3& target, float minDistanceToSnap) {
    // Written as "<" so that a NaN on either side compares false and misses.
    return std::fabs(current.x - target.x) < minDistanceToSnap && std::fabs(current.y - target.y) < minDistanceToSnap;
}

bool Snap::CanSnap(const engine::Vector3& current, const engine::Vector3& target) {
    return CanSnap(current, target, kDefaultDistance);
}

void Snap::SnapTo(engine::Transform* current, const engine::Transform* target) {
    if (!current || !target) return;
    current->SetLocalPosition(target->LocalPosition());
}

}  // namespace com::Merrowin::Utils
