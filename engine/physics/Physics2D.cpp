/*
 * Keeps one Box2D body per registered collider in line with its Transform and answers overlap, ray
 * and trigger questions from those bodies. The Box2D world is used for its shapes and spatial
 * index and is not stepped, so contact events play no part. Register and Unregister decide which
 * colliders exist here, and Sync, run before each query and on each fixed step, moves or rebuilds
 * their fixtures. The fixed step applies body motion, syncs, then compares the overlaps it finds
 * with the pairs kept from earlier steps to choose enter, stay or exit messages. Fixtures carry
 * their collider as a raw pointer, so a collider must be unregistered before it goes away.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/events/RaycasterRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ITriggerHandler2D.h"
#include "engine/physics/MouseMessages2D.h"
#include "engine/physics/PhysicsRaycaster2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

// Stands in for an infinite distance, because multiplying a zero direction component by infinity
// gives NaN. An unbounded ray therefore finds nothing farther than this.
constexpr float kRayLengthForInfinity = 1.0e5f;

// Packs slot and generation into one ordered number for the pair map: slot 3, generation 2 gives
// 0x0000000300000002.
std::uint64_t KeyOf(const Collider2D& collider) {
    const auto key = collider.RegistryKey();
    return (static_cast<std::uint64_t>(key.slot) << 32) | key.generation;
}

Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

// Box2D welds corners closer than this and cannot hold slivers; such pieces are left out.
bool UsablePolygon(const std::vector<b2Vec2>& points) {
    // Checked before b2PolygonShape::Set, which asserts on corner counts outside this range.
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            if (b2DistanceSquared(points[i], points[j]) < b2_linearSlop * b2_linearSlop) return false;
        }
    }
    // The cross products add up to twice the signed area, hence the half below; abs accepts either
    // winding.
    float area = 0;
    for (std::size_t i = 0; i < points.size(); ++i) area += b2Cross(points[i], points[(i + 1) % points.size()]);
    return std::abs(area) * 0.5f > b2_linearSlop * b2_linearSlop;
}

// Gathers the fixtures whose broad-phase boxes touch the query box; returning true keeps the
// search going. Those boxes are padded, so callers still have to test the exact shape.
class FixtureQuery : public b2QueryCallback {
public:
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
    }
};

class ClosestRay : public b2RayCastCallback {
public:
    explicit ClosestRay(std::function<bool(Collider2D&)> accept) : accept_(std::move(accept)) {}
    b2Fixture* fixture = nullptr;
    b2Vec2 point{}, normal{};
    float fraction = 1.0f;
    float ReportFixture(b2Fixture* hit, const b2Vec2& p, const b2Vec2& n, float f) override {
        Collider2D* collider = ColliderOf(hit);
        // Returning -1 makes Box2D ignore this fixture and carry on with the ray at its current
        // length.
        if (!collider || !accept_(*collider)) return -1.0f;
        fixture = hit;
        point = p;
        normal = n;
        fraction = f;
        // Returning the fraction clips the ray there. After a hit at 0.6 nothing beyond 0.6 is
        // reported, so the last accepted hit is the nearest although Box2D reports in no fixed
        // order.
        return f;
    }

private:
    std::function<bool(Collider2D&)> accept_;
};

}  // namespace

Physics2D::Physics2D(World& world) : world_(world), b2world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
    hook_ = world_.AddPhaseHook(FramePhase::FixedStep, [this] { OnFixedStep(); });
    raycaster_ = std::make_unique<PhysicsRaycaster2D>(*this);
    // Needs raycaster_ to exist, since its raw pointer goes into the registry. pointerRaycasts_
    // starts out false, so this call gets past the early return.
    SetPointerRaycastsEnabled(true);
    world_.Service<MouseMessages2D>();
}

// The hook captures this and the registry holds a raw pointer, so both are withdrawn first.
// Colliders that outlive the physics get null pointers, because their bodies die with b2world_;
// Sync and Unregister then return early for them.
Physics2D::~Physics2D() {
    world_.RemovePhaseHook(hook_);
    if (auto* registry = world_.FindService<RaycasterRegistry>()) registry->Remove(raycaster_.get());
    for (Collider2D* collider : colliders_) {
        collider->physics_ = nullptr;
        collider->body_ = nullptr;
    }
}

Physics2D* Physics2D::Current() {
    World* world = World::Current();
    return world ? &world->Service<Physics2D>() : nullptr;
}

void Physics2D::SetPointerRaycastsEnabled(bool enabled) {
    if (pointerRaycasts_ == enabled) return;
    pointerRaycasts_ = enabled;
    auto& registry = world_.Service<RaycasterRegistry>();
    if (enabled) {
        registry.Add(raycaster_.get());
    } else {
        registry.Remove(raycaster_.get());
    }
}

void Physics2D::Register(Collider2D& collider) {
    if (collider.physics_ == this) return;
    collider.physics_ = this;
    collider.sequence_ = nextSequence_++;
    // With -1 here, Sync sees a mismatch with any other shape version and builds fixtures for the
    // new body, even if the collider's linear part has not changed since it was last registered.
    // The new sequence number likewise puts a re-enabled collider last in query results.
    collider.builtVersion_ = -1;
    b2BodyDef def;
    def.type = b2_staticBody;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    collider.body_ = b2world_->CreateBody(&def);
    colliders_.push_back(&collider);
    Sync(collider);
}

// Takes the collider out of the list, the Box2D world and the pair map before any message goes
// out, so handlers meet a finished state and the next fixed step cannot report the same exit
// again. Partners are held as Refs because a handler may destroy one of them.
void Physics2D::Unregister(Collider2D& collider, bool sendExits) {
    if (collider.physics_ != this) return;
    std::erase(colliders_, &collider);
    if (collider.body_) b2world_->DestroyBody(collider.body_);
    collider.body_ = nullptr;
    collider.physics_ = nullptr;

    const std::uint64_t key = KeyOf(collider);
    std::vector<Ref<Collider2D>> others;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->first.first == key || it->first.second == key) {
            others.push_back(it->second.a.Get() == &collider ? it->second.b : it->second.a);
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    if (!sendExits) return;
    for (const auto& ref : others) {
        if (Collider2D* other = ref.Get()) {
            Send(*other, collider, [](ITriggerHandler2D& h, Collider2D& c) { h.OnTriggerExit2D(c); });
            Send(collider, *other, [](ITriggerHandler2D& h, Collider2D& c) { h.OnTriggerExit2D(c); });
        }
    }
}

void Physics2D::AddBody(Rigidbody2D& body) {
    if (std::none_of(bodies_.begin(), bodies_.end(), [&](const Ref<Rigidbody2D>& r) { return r.Get() == &body; })) {
        bodies_.emplace_back(&body);
    }
}

void Physics2D::RemoveBody(Rigidbody2D& body) {
    // Also sweeps out references whose body is already gone.
    std::erase_if(bodies_, [&](const Ref<Rigidbody2D>& r) { return !r || r.Get() == &body; });
}

void Physics2D::Sync(Collider2D& collider) {
    if (!collider.body_) return;
    const Affine2D m = collider.GetTransform()->LocalToWorldMatrix();
    const float linear[4] = {m.a, m.b, m.c, m.d};
    // Compares only rotation and scale, exactly. Moving an object from (0, 0) to (3, 1) leaves
    // these four numbers alone and costs one SetTransform, while turning or scaling it rebuilds
    // the fixtures.
    if (collider.builtVersion_ != collider.shapeVersion_ || !std::equal(linear, linear + 4, collider.builtLinear_)) {
        Rebuild(collider, linear);
    }
    const b2Vec2 position(m.tx, m.ty);
    // The angle stays 0 because rotation is already baked into the fixture corners; passing the
    // real angle would turn them twice.
    if (!(collider.body_->GetPosition() == position)) collider.body_->SetTransform(position, 0.0f);
}

void Physics2D::Rebuild(Collider2D& collider, const float linear[4]) {
    b2Body* body = collider.body_;
    while (b2Fixture* fixture = body->GetFixtureList()) body->DestroyFixture(fixture);
    // Recorded before the shapes are built, so a collider with left-out parts is not rebuilt, and
    // warned about, on every sync.
    std::copy(linear, linear + 4, collider.builtLinear_);
    collider.builtVersion_ = collider.shapeVersion_;

    // Shapes are kept in world orientation and scale around the object's position: a move only moves the body.
    const auto apply = [linear](Vector2 p) {
        // The array holds the matrix by columns. A quarter turn is {0, 1, -1, 0} and sends (1, 0)
        // to (0, 1).
        return b2Vec2(linear[0] * p.x + linear[2] * p.y, linear[1] * p.x + linear[3] * p.y);
    };
    // A Box2D circle cannot become an ellipse, so the longer transformed axis sets its size:
    // radius 0.5 under scale (2, 1) becomes 1.
    const float scale = std::max(std::hypot(linear[0], linear[1]), std::hypot(linear[2], linear[3]));

    std::vector<ColliderShape> shapes;
    collider.LocalShapes(shapes);
    bool skipped = false;
    for (const ColliderShape& shape : shapes) {
        b2FixtureDef def;
        // Sensors give no collision response but are still found by box and ray queries.
        def.isSensor = true;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
        if (shape.circle) {
            b2CircleShape circle;
            circle.m_p = apply(shape.center);
            circle.m_radius = shape.radius * scale;
            if (circle.m_radius <= b2_linearSlop) {
                skipped = true;
                continue;
            }
            def.shape = &circle;
            body->CreateFixture(&def);
        } else {
            std::vector<b2Vec2> points;
            for (Vector2 p : shape.points) points.push_back(apply(p));
            if (!UsablePolygon(points)) {
                skipped = true;
                continue;
            }
            b2PolygonShape polygon;
            // Set builds a convex hull from the points, so a mirroring scale that flips the
            // winding does no harm, but a concave outline has to arrive already cut up.
            // CreateFixture clones the shape, which lets it live on the stack.
            polygon.Set(points.data(), static_cast<int32>(points.size()));
            def.shape = &polygon;
            body->CreateFixture(&def);
        }
    }
    if (skipped)
        Log::Warning("physics: collider on \"" + collider.Name() + "\" is too small or flat to use (parts left out)");
}

void Physics2D::SyncTransforms() {
    for (Collider2D* collider : colliders_) Sync(*collider);
}

// The filter shared by queries and triggers. A collider without a Rigidbody2D passes; one with a
// body passes only while that body is simulated.
bool Physics2D::TakesPart(const Collider2D& collider, int layerMask) const {
    const GameObject* object = collider.GetGameObject();
    if (!collider.IsActiveAndEnabled() || !object) return false;
    const int layer = object->Layer();
    // The range check comes before the shift, which is undefined for 32 and up. Layer 3 tests bit
    // value 8; a layer outside 0 to 31 matches no mask, not even kAllLayers.
    if (layer < 0 || layer >= 32 || (layerMask & (1 << layer)) == 0) return false;
    const Rigidbody2D* body = collider.AttachedRigidbody();
    return !body || body->Simulated();
}

std::vector<Collider2D*> Physics2D::SortedBySequence(std::vector<Collider2D*> found) const {
    std::sort(found.begin(), found.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->sequence_ < b->sequence_; });
    // A collider made of several fixtures can be found several times. Sequence numbers are unique
    // within this world, so sorting puts its copies side by side for unique to remove.
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    SyncTransforms();
    const b2Vec2 p(point.x, point.y);
    b2AABB box;
    // Gives the search box a little size around the point; TestPoint below makes the exact
    // decision.
    box.lowerBound = p - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = p + b2Vec2(b2_epsilon, b2_epsilon);
    FixtureQuery query;
    b2world_->QueryAABB(&query, box);
    std::vector<Collider2D*> found;
    for (b2Fixture* fixture : query.found) {
        Collider2D* collider = ColliderOf(fixture);
        if (collider && TakesPart(*collider, layerMask) && fixture->TestPoint(p)) found.push_back(collider);
    }
    return SortedBySequence(std::move(found));
}

// Returns the hit collider that was enabled first, which need not be the one drawn on top.
Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    auto found = OverlapPointAll(point, layerMask);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
    SyncTransforms();
    radius = std::abs(radius);
    b2CircleShape circle;
    circle.m_p.Set(center.x, center.y);
    circle.m_radius = radius;
    b2AABB box;
    box.lowerBound = circle.m_p - b2Vec2(radius, radius);
    box.upperBound = circle.m_p + b2Vec2(radius, radius);
    FixtureQuery query;
    b2world_->QueryAABB(&query, box);
    b2Transform identity;
    identity.SetIdentity();
    std::vector<Collider2D*> found;
    for (b2Fixture* fixture : query.found) {
        Collider2D* collider = ColliderOf(fixture);
        if (!collider || !TakesPart(*collider, layerMask)) continue;
        // b2TestOverlap counts the thin skin Box2D keeps around polygons, so a zero radius uses
        // the exact point test and agrees with OverlapPoint. The circle is already in world
        // coordinates, hence the identity transform.
        const bool hit = radius <= 0 ? fixture->TestPoint(circle.m_p)
                                     : b2TestOverlap(&circle, 0, fixture->GetShape(), 0, identity,
                                                     fixture->GetBody()->GetTransform());
        if (hit) found.push_back(collider);
    }
    return SortedBySequence(std::move(found));
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask) {
    auto found = OverlapCircleAll(center, radius, layerMask);
    return found.empty() ? nullptr : found.front();
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    RaycastHit2D hit;
    // Infinity is a valid distance and NaN is not, so distance gets a different check from the
    // origin.
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || std::isnan(distance)) return hit;
    const float length = direction.Magnitude();
    const Vector2 unit = length > 0 ? direction / length : Vector2{};
    // Starting inside a collider is a hit right there.
    if (Collider2D* inside = OverlapPoint(origin, layerMask)) {
        hit.collider = inside;
        hit.point = origin;
        hit.normal = -unit;
        return hit;
    }
    if (length <= 0 || distance <= 0) return hit;
    const float reach = std::isfinite(distance) ? distance : kRayLengthForInfinity;
    const Vector2 end = origin + unit * reach;
    ClosestRay ray([this, layerMask](Collider2D& c) { return TakesPart(c, layerMask); });
    b2world_->RayCast(&ray, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
    if (!ray.fixture) return hit;
    hit.collider = ColliderOf(ray.fixture);
    hit.point = {ray.point.x, ray.point.y};
    hit.normal = {ray.normal.x, ray.normal.y};
    hit.fraction = ray.fraction;
    // The fraction is relative to the ray actually cast: 0.25 of a reach of 8 is a distance of 2.
    hit.distance = ray.fraction * reach;
    return hit;
}

Bounds Physics2D::BoundsOf(const Collider2D& collider) {
    // Sync updates cached state in the collider, so the const has to come off. Only this collider
    // is synced.
    auto& c = const_cast<Collider2D&>(collider);
    Sync(c);
    const b2Fixture* fixture = c.body_ ? c.body_->GetFixtureList() : nullptr;
    // Without fixtures, as when unregistered or too small, the result is a zero-size box at the
    // object's position.
    if (!fixture) return Bounds(c.GetTransform()->Position(), Vector3::Zero());
    b2AABB box = fixture->GetAABB(0);
    for (fixture = fixture->GetNext(); fixture; fixture = fixture->GetNext()) box.Combine(fixture->GetAABB(0));
    return Bounds::MinMax({box.lowerBound.x, box.lowerBound.y, 0}, {box.upperBound.x, box.upperBound.y, 0});
}

// Tests the collider's own fixtures without TakesPart, so layer and body simulation do not matter
// here.
bool Physics2D::ContainsPoint(const Collider2D& collider, Vector2 point) {
    auto& c = const_cast<Collider2D&>(collider);
    Sync(c);
    for (const b2Fixture* f = c.body_ ? c.body_->GetFixtureList() : nullptr; f; f = f->GetNext()) {
        if (f->TestPoint(b2Vec2(point.x, point.y))) return true;
    }
    return false;
}

void Physics2D::OnFixedStep() {
    const double dt = world_.GetClock().FixedDeltaTime();
    // Iterates over a copy so that adding or removing bodies during ApplyMotion cannot invalidate
    // the loop.
    const auto bodies = bodies_;
    for (const auto& ref : bodies) {
        if (Rigidbody2D* body = ref.Get(); body && body->IsActiveAndEnabled()) body->ApplyMotion(dt);
    }
    // Must follow the motion and precede the trigger pass, which would otherwise test last step's
    // positions.
    SyncTransforms();
    UpdateTriggers();
}

void Physics2D::UpdateTriggers() {
    // Each overlapping pair is stamped with this number. A pair first seen in step 7 enters, seen
    // again in step 8 stays, and in step 9 without overlap still carries 8 and exits.
    ++step_;
    std::vector<PairKey> entered;
    b2Transform identity;
    identity.SetIdentity();
    for (Collider2D* trigger : colliders_) {
        if (!trigger->IsTrigger() || !TakesPart(*trigger, kAllLayers)) continue;
        for (b2Fixture* mine = trigger->body_->GetFixtureList(); mine; mine = mine->GetNext()) {
            FixtureQuery query;
            b2world_->QueryAABB(&query, mine->GetAABB(0));
            for (b2Fixture* theirs : query.found) {
                Collider2D* other = ColliderOf(theirs);
                if (!other || other == trigger || !TakesPart(*other, kAllLayers)) continue;
                if (!b2TestOverlap(mine->GetShape(), 0, theirs->GetShape(), 0, mine->GetBody()->GetTransform(),
                                   theirs->GetBody()->GetTransform())) {
                    continue;
                }
                const auto ka = KeyOf(*trigger), kb = KeyOf(*other);
                // Ordering the keys makes one entry of a pair that two triggers both find: 5 with
                // 9 and 9 with 5 both become (5, 9).
                const PairKey key = ka < kb ? PairKey{ka, kb} : PairKey{kb, ka};
                // The trigger that found the pair hears first.
                auto [it, added] = pairs_.try_emplace(key, TriggerPair{trigger, other, step_});
                if (added) {
                    entered.push_back(key);
                } else {
                    // Reached for pairs kept from earlier steps and for further fixtures of a pair
                    // added in this one; entered holds the key once either way.
                    it->second.step = step_;
                }
            }
        }
    }

    // Messages go out after the pass: handlers may move, disable or destroy colliders.
    struct Message {
        Ref<Collider2D> a, b;
        int kind;  // 0 enter, 1 stay, 2 exit
    };
    std::vector<Message> messages;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        const bool isNew = std::find(entered.begin(), entered.end(), it->first) != entered.end();
        // A collider that was disabled or filtered out is no longer stamped, so it leaves through
        // this branch too.
        if (it->second.step != step_ || !it->second.a || !it->second.b) {
            messages.push_back({it->second.a, it->second.b, 2});
            it = pairs_.erase(it);
            continue;
        }
        messages.push_back({it->second.a, it->second.b, isNew ? 0 : 1});
        ++it;
    }
    // Descending kind puts exits before stays before enters: 0, 2, 1, 2 becomes 2, 2, 1, 0.
    // Stability keeps the map's key order within a kind.
    std::stable_sort(messages.begin(), messages.end(),
                     [](const Message& x, const Message& y) { return x.kind > y.kind; });
    for (const Message& message : messages) {
        Collider2D* a = message.a.Get();
        Collider2D* b = message.b.Get();
        if (!a || !b) continue;
        switch (message.kind) {
            case 0:
                Send(*a, *b, [](ITriggerHandler2D& h, Collider2D& c) { h.OnTriggerEnter2D(c); });
                // Both references are read again because the first handler may have destroyed
                // either collider.
                if ((b = message.b.Get()) && (a = message.a.Get()))
                    Send(*b, *a, [](ITriggerHandler2D& h, Collider2D& c) { h.OnTriggerEnter2D(c); });
                break;
            case 1:
                Send(*a, *b, [](ITriggerHandler2D& h, Collider2D& c) { h.OnTriggerStay2D(c); });
                if ((b = message.b.Get()) && (a = message.a.Get()))
                    Send(*b, *a, [](ITriggerHandler2D& h, Collider2D& c) { h.OnTriggerStay2D(c); });
                break;
            default:
                Send(*a, *b, [](ITriggerHandler2D& h, Collider2D& c) { h.OnTriggerExit2D(c); });
                if ((b = message.b.Get()) && (a = message.a.Get()))
                    Send(*b, *a, [](ITriggerHandler2D& h, Collider2D& c) { h.OnTriggerExit2D(c); });
                break;
        }
    }
}

// Lists the receivers as Refs before calling any, since a handler may remove components or destroy
// objects. Each one is checked again just before its turn, and the rest are skipped once the other
// collider is gone.
void Physics2D::Send(Collider2D& to, Collider2D& other, void (*message)(ITriggerHandler2D&, Collider2D&)) {
    GameObject* object = to.GetGameObject();
    if (!object) return;
    std::vector<Ref<Component>> receivers;
    for (ITriggerHandler2D* handler : object->GetComponents<ITriggerHandler2D>()) {
        receivers.emplace_back(dynamic_cast<Component*>(handler));
    }
    Ref<Collider2D> otherRef(&other);
    for (const auto& ref : receivers) {
        Component* component = ref.Get();
        if (!component || !component->IsActiveAndEnabled() || !otherRef) continue;
        message(*dynamic_cast<ITriggerHandler2D*>(component), other);
    }
}

}  // namespace engine
