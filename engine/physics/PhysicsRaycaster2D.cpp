/*
 * Finds the colliders under a screen position through the main camera and ranks them from topmost
 * down. Raycast takes its list from CollidersAt, which gets unsorted hits from the physics overlap
 * query, and turns each into an event system result. Without a main camera both give nothing.
 */
#include "engine/physics/PhysicsRaycaster2D.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

struct Candidate {
    Collider2D* collider;
    int layer;
    int order;
    float depth;
    // Index in the overlap result, which is in enabling order.
    std::size_t found;
};

}  // namespace

Camera* PhysicsRaycaster2D::EventCamera() const { return Camera::Main(); }

std::vector<Collider2D*> PhysicsRaycaster2D::CollidersAt(Vector2 screenPosition) const {
    Camera* camera = Camera::Main();
    if (!camera) return {};
    const Vector3 world = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0});
    const auto found = physics_.OverlapPointAll({world.x, world.y}, camera->CullingMask());
    auto& layers = camera->GetWorld().Service<SortingLayers>();
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < found.size(); ++i) {
        Collider2D* collider = found[i];
        const auto* sprite = collider->GetComponent<SpriteRenderer>();
        // Objects without a sprite compete with rank 0 and order 0.
        candidates.push_back({collider, sprite ? layers.Rank(sprite->SortingLayerName()) : 0,
                              sprite ? sprite->SortingOrder() : 0, collider->GetTransform()->Position().z, i});
    }
    // Later keys count only when earlier ones tie: within one sorting layer, order 5 at z 10 comes
    // before order 2 at z 1. The index differs for each candidate, so the order is fully
    // determined.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.layer != b.layer) return a.layer > b.layer;
        if (a.order != b.order) return a.order > b.order;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.found > b.found;
    });
    std::vector<Collider2D*> out;
    for (const Candidate& c : candidates) out.push_back(c.collider);
    return out;
}

// Appends to results and leaves existing entries alone. x and y come from the screen point and z
// from the object; a camera at z -10 and a collider at z 2 give distance 12.
void PhysicsRaycaster2D::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    Camera* camera = Camera::Main();
    if (!camera) return;
    const float cameraZ = camera->GetTransform()->Position().z;
    const Vector3 world = camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0});
    for (Collider2D* collider : CollidersAt(eventData.position)) {
        RaycastResult hit;
        hit.gameObject = collider->GetGameObject();
        const auto* sprite = collider->GetComponent<SpriteRenderer>();
        hit.sortingOrder = sprite ? sprite->SortingOrder() : 0;
        hit.distance = collider->GetTransform()->Position().z - cameraZ;
        hit.screenPosition = eventData.position;
        hit.worldPosition = {world.x, world.y, collider->GetTransform()->Position().z};
        results.push_back(hit);
    }
}

}  // namespace engine
