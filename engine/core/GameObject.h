#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Object.h"

namespace engine {

class Component;
class Transform;
class World;

// A scene object: a name, tag and layer, an own active flag, and components, the first of which is its
// Transform. Objects belong to the world they were made in and to a scene of it (a root's scene, shared by
// its whole hierarchy); finds walk the loaded hierarchy in order.
class GameObject final : public Object {
public:
    // Made active, at the root of the world's current scene (or under `parent`).
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);
    // As Create, with a transform of the caller's kind (a RectTransform for UI objects).
    static GameObject* Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Transform* GetTransform() const { return transform_; }
    World& GetWorld() const { return *world_; }

    // The scene the object belongs to: its root's (World::kKeptSceneHandle once kept across loads).
    int SceneHandle() const;
    // Moves a root object and its hierarchy to the set kept across scene loads. A child is refused with a
    // warning: keeping it would drag its whole root (often a scene's canvas) along; parent it under a kept
    // container instead.
    void KeepAcrossLoads();

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    template <class T, class... A>
    T* AddComponent(A&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Loaded objects in hierarchy order.
    static GameObject* Find(std::string_view name);  // active objects only
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    // The current world's loaded objects in hierarchy order; none without a world.
    static std::vector<GameObject*> LoadedObjects(bool includeInactive);

protected:
    void DestroyNow() override;
    void ScheduleDestroy(double delay) override;

private:
    friend class Component;
    friend class Transform;
    friend class World;
    friend class ObjectCopy;

    GameObject(World& world, std::string name);
    // As Create, with the own active flag already off, so making it runs no hook.
    static GameObject* CreateInactive(std::string name, Transform* parent,
                                      std::unique_ptr<Transform> transform = nullptr);
    // Swaps the plain transform for one of another kind, keeping parent, children and local placement.
    Transform* ReplaceTransform(std::unique_ptr<Transform> transform);
    Component* Attach(std::unique_ptr<Component> component);
    void DetachComponent(Component* component);
    // Recomputes active-in-hierarchy here and below, then runs the hooks the change calls for.
    void RefreshActivation();
    void CollectSubtree(std::vector<GameObject*>& out, bool includeInactive) const;
    std::vector<GameObject*> SelfAndAncestors() const;

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    int sceneHandle_ = 0;  // kept current for roots; a child's copy of its root's goes stale
    std::size_t storageIndex_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "Component.h"

namespace engine {

template <class T, class... A>
T* GameObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    if constexpr (std::is_base_of_v<Transform, T>) {
        // An object has one transform: adding a kind of transform replaces the current one.
        if (auto* existing = dynamic_cast<T*>(transform_)) return existing;
        return static_cast<T*>(ReplaceTransform(std::unique_ptr<Transform>(new T(std::forward<A>(args)...))));
    }
    auto component = std::unique_ptr<T>(new T(std::forward<A>(args)...));
    T* raw = component.get();
    raw->cloner_ = &Component::CloneAs<T>;
    Attach(std::move(component));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* match = dynamic_cast<T*>(c.get()); match && !c->destroyed_) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
        if (auto* match = dynamic_cast<T*>(c.get()); match && !c->destroyed_) found.push_back(match);
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<GameObject*> subtree;
    CollectSubtree(subtree, includeInactive);
    for (GameObject* object : subtree) {
        if (T* match = object->GetComponent<T>()) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<GameObject*> subtree;
    CollectSubtree(subtree, includeInactive);
    std::vector<T*> found;
    for (GameObject* object : subtree) {
        for (T* match : object->GetComponents<T>()) found.push_back(match);
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (GameObject* object : SelfAndAncestors()) {
        if (!includeInactive && !object->ActiveInHierarchy()) continue;
        if (T* match = object->GetComponent<T>()) return match;
    }
    return nullptr;
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    for (GameObject* object : LoadedObjects(includeInactive)) {
        if (T* match = object->GetComponent<T>()) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    for (GameObject* object : LoadedObjects(includeInactive)) {
        for (T* match : object->GetComponents<T>()) found.push_back(match);
    }
    return found;
}

}  // namespace engine
