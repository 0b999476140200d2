/*
 * Builds objects, keeps their activity in step with the hierarchy, and takes whole subtrees down.
 * The world owns the objects, an object owns its components, and parent and child links are plain
 * pointers that must be undone before anything is freed. Hooks can add, destroy or re-parent
 * objects at will, so the walks that run them first settle flags, then go over snapshots of Refs,
 * which read null once their target is gone. CreateInactive is the common path for making an
 * object; RefreshActivation and DestroyNow are where the hooks run.
 */
#include "GameObject.h"

#include <algorithm>

#include "Component.h"
#include "Log.h"
#include "Transform.h"
#include "World.h"

namespace engine {
namespace {
// Hooks of objects made during a destroy may make more; they get their hooks within reason.
constexpr int kMaxLatePasses = 8;
}  // namespace

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() {
    // Components go newest first; the transform last.
    while (!components_.empty()) components_.pop_back();
}

// The object is activated with just its transform, so components added later wake one by one as
// they are attached. With CreateInactive they can all be added first and wake together.
GameObject* GameObject::Create(std::string name, Transform* parent) {
    GameObject* object = CreateInactive(std::move(name), parent);
    if (object) object->SetActive(true);
    return object;
}

GameObject* GameObject::Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    GameObject* object = CreateInactive(std::move(name), parent, std::move(transform));
    if (object) object->SetActive(true);
    return object;
}

GameObject* GameObject::CreateInactive(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    // A parent decides the world; the current one counts for roots alone.
    World* world = parent ? &parent->GetWorld() : World::Current();
    if (!world) {
        Log::Error("GameObject '" + name + "' not made: there is no world");
        return nullptr;
    }
    GameObject* object = world->AddObject(std::unique_ptr<GameObject>(new GameObject(*world, std::move(name))));
    object->activeSelf_ = false;
    object->sceneHandle_ = parent ? parent->GetGameObject()->SceneHandle() : world->ActiveSceneHandle();
    if (!transform) transform = std::make_unique<Transform>();
    transform->gameObject_ = object;
    object->transform_ = transform.get();
    // The transform must be the first component: ReplaceTransform swaps the front entry, and the
    // destructor relies on it going last.
    object->components_.push_back(std::move(transform));
    if (parent) {
        object->transform_->parent_ = parent;
        parent->children_.push_back(object->transform_);
    } else {
        world->AddRoot(object);
    }
    // With activeSelf_ false this wakes nothing; it settles the flags and the scene handle.
    object->RefreshActivation();
    return object;
}

Transform* GameObject::ReplaceTransform(std::unique_ptr<Transform> transform) {
    Transform* old = transform_;
    Transform* fresh = transform.get();
    fresh->gameObject_ = this;
    fresh->parent_ = old->parent_;
    fresh->children_ = old->children_;
    // The qualified name picks Transform's own version, even where the new transform's class
    // declares another.
    fresh->Transform::CopyLocalPlacement(*old);
    // Replacing the entry where it stands keeps the object's place among its siblings.
    if (fresh->parent_) std::replace(fresh->parent_->children_.begin(), fresh->parent_->children_.end(), old, fresh);
    for (Transform* child : fresh->children_) child->parent_ = fresh;
    // The old transform leaves the world's lists without OnDisable or OnDestroy, as the object
    // itself lives on.
    if (old->enabledState_) world_->ComponentDisabled(*old);
    old->destroyed_ = true;
    transform_ = fresh;
    components_.front() = std::move(transform);  // frees the old one
    fresh->SyncActivation();
    return fresh;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    // On an active object Awake, and OnEnable if the component is enabled, run here, before the
    // caller gets the pointer. gameObject_ is set and the component is in the list by then, so the
    // hooks can use both.
    raw->SyncActivation();
    return raw;
}

void GameObject::DetachComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const std::unique_ptr<Component>& c) { return c.get() == component; });
    if (it != components_.end()) components_.erase(it);
}

int GameObject::SceneHandle() const {
    // Below a root the stored handle may be out of date after the root moved to another scene, so
    // the root's handle decides.
    return transform_->parent_ ? transform_->Root()->GetGameObject()->sceneHandle_ : sceneHandle_;
}

void GameObject::KeepAcrossLoads() {
    if (Transform* parent = transform_->Parent()) {
        Log::Warning("DontDestroyOnLoad keeps root objects only; '" + name_ + "' is under '" + parent->Name() +
                     "' and stays in its scene");
        return;
    }
    std::vector<GameObject*> subtree;
    CollectSubtree(subtree, true);
    // Descendants, inactive ones included, are marked too, so a child that later becomes a root
    // stays kept.
    for (GameObject* object : subtree) object->sceneHandle_ = World::kKeptSceneHandle;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActivation();
}

void GameObject::RefreshActivation() {
    // Called after every re-parenting: an object moved under another takes that hierarchy's scene, and
    // keeps it when it later becomes a root of its own.
    if (Transform* parent = transform_->parent_) sceneHandle_ = parent->GetGameObject()->SceneHandle();
    // First settle the flags of the whole subtree, so every hook sees a consistent hierarchy...
    std::vector<Ref<GameObject>> changed;
    auto settle = [&](auto&& self, GameObject* object) -> void {
        Transform* parent = object->transform_->parent_;
        const bool active = object->activeSelf_ && (!parent || parent->GetGameObject()->activeInHierarchy_);
        // Children depend on this flag, so an unchanged object ends the walk down its branch. The
        // starting object is exempt, as changed is still empty, and gets its components synced in
        // any case. Activating a parent with one child switched on and one switched off notes the
        // parent and the first child; the second stays inactive and is skipped.
        if (active == object->activeInHierarchy_ && !changed.empty()) return;
        if (active != object->activeInHierarchy_) {
            object->activeInHierarchy_ = active;
        }
        changed.emplace_back(object);
        for (Transform* child : object->transform_->children_) self(self, child->GetGameObject());
    };
    settle(settle, this);
    // ...then run the hooks, parents before children, components in order.
    for (const auto& ref : changed) {
        GameObject* object = ref.Get();
        if (!object || object->destroyed_) continue;
        // A hook may add or remove components, which would break a loop over the live list. One
        // added meanwhile is synced by Attach itself.
        std::vector<Ref<Component>> components;
        components.reserve(object->components_.size());
        for (const auto& c : object->components_) components.emplace_back(c.get());
        for (const auto& c : components) {
            if (Component* component = c.Get()) component->SyncActivation();
        }
    }
}

void GameObject::CollectSubtree(std::vector<GameObject*>& out, bool includeInactive) const {
    // A destroyed object hides its whole branch, so a destroy that starts higher up does not run
    // the hooks of an object already going down.
    if (destroyed_ || (!includeInactive && !activeInHierarchy_)) return;
    out.push_back(const_cast<GameObject*>(this));
    for (Transform* child : transform_->children_) child->GetGameObject()->CollectSubtree(out, includeInactive);
}

std::vector<GameObject*> GameObject::SelfAndAncestors() const {
    std::vector<GameObject*> out;
    // The nearest comes first and the root last.
    for (Transform* t = transform_; t; t = t->Parent()) out.push_back(t->GetGameObject());
    return out;
}

void GameObject::ScheduleDestroy(double delay) { world_->ScheduleDestroy(*this, delay); }

// Works in stages: mark the subtree, run OnDisable throughout, then OnDestroy, destroy what the
// hooks made, unlink, and free. The order lets hooks still reach their relatives, since nothing in
// the subtree is freed by this call until its hooks have run.
void GameObject::DestroyNow() {
    if (destroyed_) return;
    // Taken before any hook runs: a hook may destroy an ancestor at once, and this object with it.
    Ref<GameObject> self(this);
    std::vector<GameObject*> subtree;
    CollectSubtree(subtree, true);
    std::vector<Ref<GameObject>> objects(subtree.begin(), subtree.end());
    // Marked before any hook runs, so a nested DestroyNow on any of these returns at once and
    // their components cannot become enabled again.
    for (GameObject* object : subtree) object->destroyed_ = true;

    auto forEachComponent = [&](auto&& fn) {
        for (const auto& ref : objects) {
            GameObject* object = ref.Get();
            if (!object) continue;
            // The list is taken anew in each round, so a component that an OnDisable hook added,
            // and that woke in Attach, still gets its OnDestroy in the second.
            std::vector<Ref<Component>> components(object->components_.size());
            std::transform(object->components_.begin(), object->components_.end(), components.begin(),
                           [](const std::unique_ptr<Component>& c) { return Ref<Component>(c.get()); });
            for (const auto& c : components) {
                if (Component* component = c.Get()) fn(*component);
            }
        }
    };
    forEachComponent([&](Component& c) {
        c.destroyed_ = true;
        if (!c.enabledState_) return;
        c.enabledState_ = false;
        world_->ComponentDisabled(c);
        world_->Routines().StopAll(c);
        c.OnDisable();
    });
    forEachComponent([&](Component& c) {
        // Cancelled even if the component never woke, since Invoke does not ask for that.
        world_->Invokes().Cancel(c);
        if (c.awoken_) c.OnDestroy();
    });

    // If a hook destroyed an ancestor, that call has already unlinked and freed this object.
    if (!self) return;
    // What the hooks made under the object has woken and registered itself: it goes first, with its
    // own hooks, so nothing keeps a pointer to it.
    for (int pass = 0; pass < kMaxLatePasses; ++pass) {
        std::vector<Ref<GameObject>> late;
        auto findLate = [&](auto&& findIn, GameObject* object) -> void {
            for (Transform* child : object->transform_->children_) {
                GameObject* childObject = child->GetGameObject();
                // The walk passes through objects already marked and stops at the first live one
                // on a branch, whose own DestroyNow covers what lies below it.
                if (childObject->destroyed_) {
                    findIn(findIn, childObject);
                } else {
                    late.emplace_back(childObject);
                }
            }
        };
        findLate(findLate, this);
        if (late.empty()) break;
        // Destroying one removes it from its parent's child list, so this waits until the walk
        // over those lists is over. A Ref may be null by now if an earlier one's hooks destroyed
        // it.
        for (const auto& ref : late) {
            if (ref) ref->DestroyNow();
        }
        if (!self) return;
    }
    // Unlinked before freeing, so neither the parent nor the world's root list is left with a
    // dangling pointer.
    if (Transform* parent = transform_->parent_) {
        std::erase(parent->children_, transform_);
        transform_->parent_ = nullptr;
    } else {
        world_->RemoveRoot(this);
    }
    // Free children before parents; anything made under the object by its hooks goes with it.
    subtree.clear();
    // Unlike CollectSubtree this takes objects that are not marked destroyed too, so those still
    // left after the last pass are freed as well. The earlier list cannot serve, since hooks may
    // have freed some of its entries.
    auto collect = [&](auto&& self, GameObject* object) -> void {
        for (Transform* child : object->transform_->children_) self(self, child->GetGameObject());
        subtree.push_back(object);
    };
    collect(collect, this);
    // This object comes last in the list and is freed in the loop, so the world pointer is copied
    // out first and no member is used afterwards.
    World* world = world_;
    for (GameObject* object : subtree) world->FreeObject(object);
}

std::vector<GameObject*> GameObject::LoadedObjects(bool includeInactive) {
    World* world = World::Current();
    return world ? world->LoadedObjects(includeInactive) : std::vector<GameObject*>{};
}

GameObject* GameObject::Find(std::string_view name) {
    World* world = World::Current();
    if (!world) return nullptr;
    // Inactive objects are not searched; among several with the same name, the first in the
    // world's order wins.
    for (GameObject* object : world->LoadedObjects(false)) {
        if (object->name_ == name) return object;
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    World* world = World::Current();
    if (!world) return nullptr;
    for (GameObject* object : world->LoadedObjects(false)) {
        if (object->tag_ == tag) return object;
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    World* world = World::Current();
    // Without a world the result is an empty list, so callers can loop over it without a check.
    if (!world) return found;
    for (GameObject* object : world->LoadedObjects(false)) {
        if (object->tag_ == tag) found.push_back(object);
    }
    return found;
}

}  // namespace engine
