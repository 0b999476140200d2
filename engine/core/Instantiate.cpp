#include "Instantiate.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "CloneScope.h"
#include "Component.h"
#include "GameObject.h"
#include "Log.h"
#include "Transform.h"
#include "World.h"

namespace engine {
namespace {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

// Friend of GameObject and Component: builds the copy from their private parts.
class ObjectCopy {
public:
    GameObject* Run(const GameObject& original, Transform* parent, bool worldPositionStays);
    // The copy of `source` if it is still alive: once the copy's hooks have run it may be gone.
    Object* CopyOf(const Object* source) const {
        auto it = copies_.find(source);
        return it == copies_.end() ? nullptr : ObjectRegistry::Resolve(it->second);
    }

    static GameObject* MakeHolder(std::string name) { return GameObject::CreateInactive(std::move(name), nullptr); }

private:
    void CopyComponents(const GameObject& source, GameObject& copy, CloneScope& scope);
    void Note(const Object& source, Object& copy, CloneScope& scope) {
        copies_[&source] = copy.RegistryKey();
        scope.MapCopy(source.RegistryKey(), copy.RegistryKey());
    }

    std::unordered_map<const Object*, ObjectRegistry::Key> copies_;
};

GameObject* ObjectCopy::Run(const GameObject& original, Transform* parent, bool worldPositionStays) {
    World& world = original.GetWorld();
    if (original.destroyed_) {
        Log::Error("Instantiate: '" + original.Name() + "' is being destroyed; nothing copied");
        return nullptr;
    }
    if (parent && &parent->GetWorld() != &world) {
        Log::Error("Instantiate: the parent of the copy of '" + original.Name() + "' is in another world");
        return nullptr;
    }
    std::vector<GameObject*> sources;
    original.CollectSubtree(sources, true);

    // The copy's root starts inactive where its local placement means what the caller asked for: under
    // the new parent (local placement kept) or beside the original (world placement kept).
    Transform* startParent = parent && !worldPositionStays ? parent : original.transform_->Parent();
    GameObject* root = nullptr;
    {
        CloneScope scope;
        for (const GameObject* source : sources) {
            scope.AddSource(source->RegistryKey());
            for (const auto& c : source->components_) scope.AddSource(c->RegistryKey());
        }
        for (const GameObject* source : sources) {
            const bool isRoot = source == &original;
            Transform* under = isRoot ? startParent : static_cast<Transform*>(CopyOf(source->transform_->Parent()));
            GameObject* copy = GameObject::CreateInactive(isRoot ? source->name_ + "(Clone)" : source->name_, under,
                                                          source->transform_->NewOfSameType());
            copy->tag_ = source->tag_;
            copy->layer_ = source->layer_;
            // Children take their own flag now; the root's waits until the copy is whole.
            if (!isRoot) copy->activeSelf_ = source->activeSelf_;
            copy->transform_->CopyLocalPlacement(*source->transform_);
            Note(*source, *copy, scope);
            Note(*source->transform_, *copy->transform_, scope);
            if (isRoot) root = copy;
        }
        for (const GameObject* source : sources) {
            CopyComponents(*source, *static_cast<GameObject*>(CopyOf(source)), scope);
        }
        scope.PatchReferences();
    }
    Ref<GameObject> alive(root);
    if (worldPositionStays || !parent) root->transform_->SetParent(parent, true);
    if (!parent) {
        root->sceneHandle_ = world.ActiveSceneHandle();
    }
    if (alive && original.activeSelf_) root->SetActive(true);
    return alive.Get();
}

void ObjectCopy::CopyComponents(const GameObject& source, GameObject& copy, CloneScope& scope) {
    for (const auto& component : source.components_) {
        if (component.get() == source.transform_ || component->destroyed_) continue;
        Component* made = component->cloner_ ? component->cloner_(*component) : nullptr;
        if (!made) {
            const Component& uncopied = *component;
            Log::Error("Instantiate: " + TypeName(typeid(uncopied)) + " on '" + source.name_ +
                       "' cannot be copied (it has no copy constructor); the copy goes without it");
            continue;
        }
        Note(*component, *made, scope);
        copy.Attach(std::unique_ptr<Component>(made));
    }
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original) {
        Log::Error("Instantiate: the original is missing");
        return nullptr;
    }
    return ObjectCopy().Run(*original, parent, worldPositionStays);
}

Component* InstantiateComponent(const Component* original, Transform* parent, bool worldPositionStays) {
    if (!original || !original->GetGameObject()) {
        Log::Error("Instantiate: the original component is missing");
        return nullptr;
    }
    ObjectCopy copy;
    if (!copy.Run(*original->GetGameObject(), parent, worldPositionStays)) return nullptr;
    // The copy's hooks may already have destroyed the matching component.
    return static_cast<Component*>(copy.CopyOf(original));
}

GameObject* InstantiateFromBuilder(const ObjectBuilder& build, Transform* parent, bool worldPositionStays,
                                   std::string_view what) {
    if (!build) {
        Log::Error("Instantiate: '" + std::string(what) + "' has no builder");
        return nullptr;
    }
    if (!parent || !worldPositionStays) {
        GameObject* root = build(parent);
        if (!root) Log::Error("Instantiate: the builder of '" + std::string(what) + "' made nothing");
        return root;
    }
    // World placement under a parent: build under an inactive holder at the world's root, so the root's
    // placement is its world placement and no hook runs until it sits under its real parent.
    GameObject* holder = ObjectCopy::MakeHolder(std::string(what) + " (building)");
    if (!holder) return nullptr;
    Ref<GameObject> holderRef(holder);
    Ref<GameObject> root(build(holder->GetTransform()));
    if (root) {
        root->GetTransform()->SetParent(parent, true);
    } else {
        Log::Error("Instantiate: the builder of '" + std::string(what) + "' made nothing");
    }
    if (holderRef) Object::DestroyImmediate(holderRef.Get());
    return root.Get();
}

}  // namespace engine
