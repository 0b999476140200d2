#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/WorldFlag.h"
#include "foundation/singletons/SingletonContainers.h"
#include "foundation/singletons/TypeName.h"

// Singleton base, found or created on first use. A persistent type (IsPersistant true) lives under
// "PersistantSingletons" for the whole run and removes every later object of its type on creation; a
// non-persistent one lives under the current scene's "NonPersistantSingletons". Each derived type T has its
// own slot and flags; the flags hold for one world, so a later world starts without an instance.
template <class T>
class GenericSingleton : public engine::Component {
public:
    static T* Instance() {
        if (T* existing = instance_.Get()) return existing;
        if (T* found = engine::GameObject::FindObjectOfType<T>()) {
            instance_ = found;
            return found;
        }
        engine::GameObject* object = engine::GameObject::Create("");
        if (!object) return nullptr;
        T* made = object->AddComponent<T>();  // its creation hook runs here
        instance_ = made;
        object->SetName(TypeName::Simple<T>());
        isSpawnedAlready_ = true;
        return made;
    }
    static void SetInstance(T* instance) { instance_ = instance; }
    static bool HasInstance() { return static_cast<bool>(instance_); }
    static bool IsDestroyed() { return !instance_; }

protected:
    virtual bool IsPersistant() const { return false; }

    // Derived classes that keep this set-up call it first from their own Awake.
    void Awake() override {
        if (!IsPersistant()) {
            if (auto* container = SingletonContainers::NonPersistant())
                GetTransform()->SetParent(container->GetTransform());
            return;
        }
        if (isSpawnedAlready_) {
            engine::Log::AppInfo("Deleting duplicate");
            engine::Object::Destroy(GetGameObject());
        }
        if (auto* container = SingletonContainers::Persistant()) GetTransform()->SetParent(container->GetTransform());
        isSpawnedAlready_ = true;
    }

    // The run is over: a later run in the same process starts without an instance.
    void OnApplicationQuit() override {
        instance_ = nullptr;
        isSpawnedAlready_ = false;
    }

private:
    static inline engine::Ref<T> instance_;
    static inline engine::WorldFlag isSpawnedAlready_;
};
