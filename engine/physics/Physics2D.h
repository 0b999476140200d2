#pragma once

// 2D physics on Box2D: colliders (box, circle, polygon) on objects, trigger messages on the fixed step,
// point, circle and ray queries, and the pointer raycaster that lets the event system reach colliders.
//
// - Colliders are placed by their object's Transform (position, rotation about z, scale), read on each
//   fixed step (FramePhase::FixedStep) and before each query; there is no simulation of forces: bodies
//   move only by their Transform or a Rigidbody2D's velocity.
// - Triggers: a pair where at least one collider is a trigger gets enter, stay (each fixed step) and exit
//   (ITriggerHandler2D), on both objects, the trigger's first; exits go out before stays and enters. No
//   Rigidbody2D is needed for that.
// - Queries see enabled colliders on active objects, triggers included, filtered by a layer mask (bit per
//   GameObject::Layer); results of the *All queries come in the order the colliders were enabled. A ray that
//   starts inside a collider hits it at distance 0, so a zero-length ray is a point probe.
// - The pointer raycaster (priority Physics2D, through the main camera) is registered while pointer
//   raycasts are on (the default), and mouse-style messages (IMouseHandler) go to colliders under the
//   primary pointer.
// Does not: dynamics (gravity, mass, collision response), joints, collision (non-trigger) messages.

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldHookId.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {
class World;
}  // namespace engine

class b2World;

namespace engine {

class Collider2D;
class ITriggerHandler2D;
class PhysicsRaycaster2D;
class Rigidbody2D;

class Physics2D {
public:
    static constexpr int kAllLayers = ~0;

    explicit Physics2D(World& world);
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // The current world's physics (made on first use); nullptr without a world.
    static Physics2D* Current();

    Collider2D* OverlapPoint(Vector2 point, int layerMask = kAllLayers);
    std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = kAllLayers);
    Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask = kAllLayers);
    std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, int layerMask = kAllLayers);
    // The nearest hit along `direction` within `distance` (infinite by default).
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = std::numeric_limits<float>::infinity(),
                         int layerMask = kAllLayers);

    // Brings every collider in line with its Transform (queries and the fixed step do this themselves).
    void SyncTransforms();

    void SetPointerRaycastsEnabled(bool enabled);
    bool PointerRaycastsEnabled() const { return pointerRaycasts_; }

    // Used by the colliders and bodies themselves.
    void Register(Collider2D& collider);
    // With `sendExits`, trigger pairs it was in end with exit messages.
    void Unregister(Collider2D& collider, bool sendExits);
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    Bounds BoundsOf(const Collider2D& collider);
    bool ContainsPoint(const Collider2D& collider, Vector2 point);

private:
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;
    struct TriggerPair {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        std::uint64_t step;
    };

    void OnFixedStep();
    void Sync(Collider2D& collider);
    void Rebuild(Collider2D& collider, const float linear[4]);
    bool TakesPart(const Collider2D& collider, int layerMask) const;
    void UpdateTriggers();
    static void Send(Collider2D& to, Collider2D& other, void (*message)(ITriggerHandler2D&, Collider2D&));
    std::vector<Collider2D*> SortedBySequence(std::vector<Collider2D*> found) const;

    World& world_;
    WorldHookId hook_;
    std::unique_ptr<b2World> b2world_;
    std::vector<Collider2D*> colliders_;
    std::vector<Ref<Rigidbody2D>> bodies_;
    std::map<PairKey, TriggerPair> pairs_;
    std::uint64_t step_ = 0;
    std::uint64_t nextSequence_ = 1;
    std::unique_ptr<PhysicsRaycaster2D> raycaster_;
    bool pointerRaycasts_ = false;
};

}  // namespace engine
