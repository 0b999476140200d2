/*
 * Compares a dragged item's position with its targets: a per-axis closeness test, a position copy
 * and a search for the closest target. They do not call one another, so a caller that wants a
 * limit on Nearest tests the result with CanSnap.
 */
#include "activity_framework/drag_drop/Snap.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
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
    // Local positions are relative to each parent, so the two coincide on screen only if their
    // parents' frames agree.
    current->SetLocalPosition(target->LocalPosition());
}

engine::GameObject* Snap::Nearest(const std::vector<engine::Ref<engine::GameObject>>& targets,
                                  const engine::Vector3& point,
                                  const std::function<bool(const engine::GameObject&)>& accept) {
    engine::GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& ref : targets) {
        engine::GameObject* target = ref.Get();
        // Dead refs go first, since accept needs a live object.
        if (!target || (accept && !accept(*target))) continue;
        const float distance = engine::Vector3::Distance(point, target->GetTransform()->Position());
        // Distances 5, 3, 3 pick the second target; a NaN distance never wins.
        if (distance < best) {
            best = distance;
            nearest = target;
        }
    }
    return nearest;
}

}  // namespace com::Merrowin::Utils
